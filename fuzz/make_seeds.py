#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets from the sample issue (sample/issue60).

Run from the repository's top folder; the seeds are small and committed, the corpora that the
fuzzer grows from them are not.
"""
import pathlib

SAMPLE = pathlib.Path("sample/issue60")
CORPUS = pathlib.Path("fuzz/corpus")
TAG = "ЦС60".encode("cp1251")
KEYS = (0x90, 0x95)  # odd, even body positions


def encipher(plain: bytes) -> bytes:
    return TAG + bytes(b ^ KEYS[i % 2] for i, b in enumerate(plain))


def records(n: int) -> list[str]:
    return (SAMPLE / f"{n}.txt").read_text(encoding="utf-8").splitlines()


def write(target: str, name: str, data: bytes) -> None:
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main() -> None:
    for n in range(6):
        lines = records(n)
        # A few lines of each file, then a few from its middle; byte 0 chooses the file.
        for part, chosen in (("head", lines[:3]), ("middle", lines[len(lines) // 2:][:3])):
            data = b"".join(encipher(l.encode("cp1251")) + b"\r\n" for l in chosen)
            write("data_file", f"{n}.dat-{part}", bytes([n]) + data)
    write("data_file", "0.dat-whole", bytes([0]) + b"".join(
        encipher(l.encode("cp1251")) + b"\r\n" for l in records(0)))

    options = [l.split("#")[1] for l in records(4)[:12]]
    options += [l.split("#")[1] for l in records(3)[:6]]
    options += [l.split("#")[1] for l in records(5)[1:5]]
    for i, text in enumerate(options):
        write("option_text", f"option-{i:02}", text.encode("cp1251"))

    cells = set()
    for l in records(1)[:5]:
        f = l.split("#")
        cells.update([f[5], f[10], f[20], f[25]])
    for l in records(2)[:5]:
        cells.update(l.split("#")[:6])
    cells.update(["1.5", "-12", " 7", "$1F", "0x10", "1E15", "2.5e-3", "18.75", "62.5"])
    for i, cell in enumerate(sorted(cells)):
        write("numbers", f"cell-{i:02}", cell.encode("cp1251"))

    for n in range(6):
        text = "\n".join(records(n)[:3]) + "\n"
        write("pack_round_trip", f"{n}.txt-head", text.encode("utf-8"))

    # Extracts: byte 0 even for the used-vehicle one, byte 1 the model text's repeat count less
    # one; then the model text, the left memo's lines and the right memo's lines, cut at 0x00.
    new = [l.split("#") for l in records(5)]
    longest = sorted((f[1] for f in new if "::" not in f[1]), key=len)[-4:]
    for i, text in enumerate(longest):
        codes = [c.strip() for c in text.split(",")][-12:]
        memo = "\n".join(["Условные сокращения:", ""] + codes)
        descriptions = "\n".join(["", ""] + [c + " описание" for c in codes])
        data = "\0".join([text, memo, descriptions]).encode("cp1251")
        write("extract_layout", f"new-{i}", bytes([1, 0]) + data)
    models = [l.split("#") for l in records(1)[:40]]
    name = max((f[2] for f in models), key=len)
    chars = "\n".join(["", "   Технические характеристики ТС:"] + [f[i] for f in models[:1] for i in range(3, 20)])
    write("extract_layout", "used-name", bytes([0, 0]) + "\0".join([name, chars, chars]).encode("cp1251"))
    write("extract_layout", "used-long-word", bytes([0, 200]) + "ABCDEFGHIJ".encode("cp1251"))
    write("extract_layout", "new-long-codes", bytes([1, 60]) + "ABS,EBD,KDSS,097,".encode("cp1251"))
    many = "\n".join(f"line {i}" for i in range(400))
    write("extract_layout", "used-many-lines", bytes([0, 3]) + "\0".join(["Audi A4 ", many, many]).encode("cp1251"))
    write("extract_layout", "new-many-lines", bytes([1, 3]) + "\0".join(["Audi A4 ", many, many]).encode("cp1251"))


if __name__ == "__main__":
    main()
