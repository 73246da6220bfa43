# Writes OUT: the record files of the sample issue (SAMPLE_DIR/0.txt … 5.txt) as byte arrays,
# from which the synthetic full-size issue is varied.
# cmake -DSAMPLE_DIR=… -DOUT=… -P embed_sample.cmake
set(body "// Generated from the sample issue by tools/embed_sample.cmake; do not edit.\n")
string(APPEND body "#include <string_view>\n\nnamespace cenoskop::synth_detail {\nnamespace {\n")
foreach(index RANGE 5)
  file(READ ${SAMPLE_DIR}/${index}.txt hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  # A closing zero keeps an empty file a valid array; it is not part of the text.
  string(APPEND body "const unsigned char kFile${index}[] = {${hex}0x00};\n")
endforeach()
string(APPEND body "}  // namespace\n\nstd::string_view sampleRecordFile(int index) {\n")
string(APPEND body "    const auto view = [](const unsigned char* bytes, std::size_t size) {\n")
string(APPEND body "        return std::string_view(reinterpret_cast<const char*>(bytes), size - 1);\n    };\n")
string(APPEND body "    switch (index) {\n")
foreach(index RANGE 5)
  string(APPEND body "        case ${index}:\n            return view(kFile${index}, sizeof kFile${index});\n")
endforeach()
string(APPEND body "    }\n    return {};\n}\n\n}  // namespace cenoskop::synth_detail\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
