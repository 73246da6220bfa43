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


if __name__ == "__main__":
    main()
