// Writes the program's code page tables as a C++ source, from Qt's own
// windows-1250 codec, at build time: the program then converts with the
// tables alone and needs no codec while it runs.
//
//   kv_codepage_tables <output.cpp>
//
// Each byte stands for the one character the codec decodes it to, or for
// U+FFFD where the codec gives anything else (nothing, several characters,
// half of a surrogate pair). Each character that a byte stands for is
// encoded as the lowest such byte.

#include <QFile>
#include <QList>
#include <QPair>
#include <QStringDecoder>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_codepage_tables <output.cpp>\n");
        return 2;
    }
    QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        std::fprintf(stderr, "kv_codepage_tables: this Qt has no windows-1250 codec\n");
        return 1;
    }

    char16_t chars[256];
    QList<QPair<char16_t, int>> bytes;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        const bool one = s.size() == 1 && !s.at(0).isSurrogate() && s.at(0) != QChar::ReplacementCharacter;
        chars[b] = one ? s.at(0).unicode() : char16_t(0xFFFD);
        if (one && std::none_of(bytes.cbegin(), bytes.cend(), [&](const auto& p) { return p.first == chars[b]; }))
            bytes.append({chars[b], b});
    }
    std::sort(bytes.begin(), bytes.end());

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "kv_codepage_tables: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by kv_codepage_tables from Qt's windows-1250 codec; not to be edited.\n"
           "#include \"platform/CodePageTables.h\"\n\n"
           "namespace platform::tables {\n\n"
           "const char16_t kCharOfByte[256] = {";
    for (int b = 0; b < 256; ++b)
        out << (b % 8 ? " " : "\n    ") << "0x" << QString::number(chars[b], 16).rightJustified(4, u'0') << ',';
    out << "\n};\n\nconst ByteOfChar kByteOfChar[" << bytes.size() << "] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out << (i % 4 ? " " : "\n    ") << "{0x" << QString::number(bytes[i].first, 16).rightJustified(4, u'0')
            << ", 0x" << QString::number(bytes[i].second, 16).rightJustified(2, u'0') << "},";
    out << "\n};\n\nconst std::size_t kByteOfCharCount = " << bytes.size() << ";\n\n}  // namespace platform::tables\n";
    out.flush();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
