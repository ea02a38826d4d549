// The list search: arbitrary entries in a list box or a combo box, an
// arbitrary search text, start index and exact-match flag. FindListItem's
// answer must be the first entry, in the order the list tries them, that
// begins with (or equals) the text without regard to case, or -1; and the
// call must change neither the list nor the text.
//
// The expected answer comes from a slow model of its own, on decoded text:
// the search text as the code page holds it (each character the code page
// has as its own byte, each other one as the replacement byte 26, cut at a
// NUL, as the find message's text is), and two characters match when they
// are the same byte or when both are characters of the code page whose
// lower-case forms are equal. The conversion to the code page is checked
// against the same model.

#include "FuzzSupport.h"

#include "platform/CodePage.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "search/SearchModule.h"

#include <QHash>
#include <QStringDecoder>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char kReplacementByte = 0x1A;

struct CodePage {
    // What each byte stands for: one character, or nothing for a byte the
    // codec does not turn into exactly one character.
    std::array<std::optional<QChar>, 256> chars;
    QHash<char16_t, unsigned char> bytes;
};

const CodePage& codePage()
{
    static const CodePage page = [] {
        CodePage p;
        QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
        kvfuzz::check(decoder.isValid(), "no windows-1250 codec");
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString s = decoder.decode(QByteArrayView(&c, 1));
            if (s.size() != 1 || s.at(0) == QChar::ReplacementCharacter || s.at(0).isSurrogate())
                continue;
            p.chars[size_t(b)] = s.at(0);
            if (!p.bytes.contains(s.at(0).unicode()))
                p.bytes.insert(s.at(0).unicode(), static_cast<unsigned char>(b));
        }
        return p;
    }();
    return page;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto& ch = codePage().chars[static_cast<unsigned char>(c)];
        text += ch ? *ch : QChar::ReplacementCharacter;
    }
    return text;
}

// The search text in the code page, one byte a character: its own byte for
// a character the code page has, the replacement byte 26 for any other (a
// surrogate pair is one character, half of one is one too).
QByteArray modelBytes(const QString& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const auto it = codePage().bytes.constFind(c.unicode());
        const bool has = it != codePage().bytes.constEnd() && !c.isSurrogate();
        out += has ? char(*it) : kReplacementByte;
    }
    return out;
}

// The search text as the list receives it: in the code page, and cut at a
// NUL, since the find message carries a zero-terminated text.
QByteArray sentBytes(const QByteArray& model)
{
    const qsizetype nul = model.indexOf('\0');
    return nul < 0 ? model : model.left(nul);
}

bool sameIgnoringCase(char a, char b)
{
    if (a == b)
        return true;
    const auto& ca = codePage().chars[static_cast<unsigned char>(a)];
    const auto& cb = codePage().chars[static_cast<unsigned char>(b)];
    return ca && cb && ca->toLower() == cb->toLower();
}

bool matches(const QByteArray& entry, const QByteArray& key, bool exact)
{
    if (exact ? entry.size() != key.size() : entry.size() < key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (!sameIgnoringCase(entry[i], key[i]))
            return false;
    }
    return true;
}

int expectedAnswer(const std::vector<QByteArray>& entries, const QByteArray& key, int start, bool exact)
{
    const int n = int(entries.size());
    // From the entry after start to the last, then from the first up to
    // start itself; -1 tries them all from the first.
    for (int step = 1; step <= n; ++step) {
        const int i = start < 0 ? step - 1 : (start + step) % n;
        if (matches(entries[size_t(i)], key, exact))
            return i;
    }
    return -1;
}

QString searchTextFrom(FuzzedDataProvider& in, const std::vector<QByteArray>& entries)
{
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: {  // text of the code page
        const std::string bytes = in.ConsumeRandomLengthString(24);
        return decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    }
    case 1: {  // any UTF-16, lone surrogates and characters beyond the code page included
        QString text;
        const int n = in.ConsumeIntegralInRange(0, 12);
        for (int i = 0; i < n; ++i)
            text += QChar(in.ConsumeIntegral<char16_t>());
        return text;
    }
    default: {  // the beginning of an entry, its letters in either case
        if (entries.empty())
            return {};
        const QByteArray& entry = entries[in.ConsumeIntegralInRange<size_t>(0, entries.size() - 1)];
        QString text = decode(entry.left(in.ConsumeIntegralInRange<qsizetype>(0, entry.size() + 1)));
        for (QChar& c : text) {
            switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0: c = c.toUpper(); break;
            case 1: c = c.toLower(); break;
            default: break;
            }
        }
        if (in.ConsumeBool())
            text += QChar(in.ConsumeIntegral<char16_t>());
        return text;
    }
    }
}

platform::ListBox* listBox = nullptr;
platform::ComboBox* comboBox = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kvfuzz::startApplication();
    listBox = new platform::ListBox;
    comboBox = new platform::ComboBox;
    codePage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool useCombo = in.ConsumeBool();
    const bool exact = in.ConsumeBool();
    std::vector<QByteArray> entries(in.ConsumeIntegralInRange<size_t>(0, 40));
    for (QByteArray& entry : entries) {
        const std::string bytes = in.ConsumeRandomLengthString(32);
        entry = QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    const int start = entries.empty() ? -1 : in.ConsumeIntegralInRange(-1, int(entries.size()) - 1);
    const QString text = searchTextFrom(in, entries);
    const QString textBefore = text;

    QWidget* control = nullptr;
    int currentBefore = -1;
    if (useCombo) {
        comboBox->clear();
        {
            platform::ComboBox::Fill fill(*comboBox);
            for (const QByteArray& entry : entries)
                comboBox->addItem(QByteArrayView(entry));
        }
        currentBefore = comboBox->currentIndex();
        control = comboBox;
    } else {
        listBox->clear();
        {
            platform::ListBox::Fill fill(*listBox);
            for (const QByteArray& entry : entries)
                listBox->addItem(QByteArrayView(entry));
        }
        control = listBox;
    }

    // The conversion: every character the code page has as its own byte,
    // every other one as the replacement byte, nothing left out.
    const QByteArray model = modelBytes(text);
    const QByteArray converted = platform::toCodePage(text);
    if (converted != model)
        kvfuzz::fail("conversion to the code page",
                     "model " + model.toHex(' ') + "\nconverted " + converted.toHex(' '));

    const int answer = SearchModule::FindListItem(*control, text, std::int16_t(start), exact);
    const QByteArray key = sentBytes(model);
    const int expected = expectedAnswer(entries, key, start, exact);
    if (answer != expected) {
        QByteArray detail =
            "answer " + QByteArray::number(answer) + ", expected " + QByteArray::number(expected) + "\ntext (UTF-16):";
        for (const QChar c : text)
            detail += ' ' + QByteArray::number(c.unicode(), 16);
        detail += "\nsent bytes: " + key.toHex(' ');
        for (size_t i = 0; i < entries.size(); ++i)
            detail += "\nentry " + QByteArray::number(qulonglong(i)) + ": " + entries[i].toHex(' ');
        kvfuzz::fail(useCombo ? "combo box find" : "list box find", detail);
    }

    kvfuzz::check(text == textBefore, "the search text changed");
    if (useCombo) {
        kvfuzz::check(comboBox->currentIndex() == currentBefore, "the find changed the combo box");
    } else {
        kvfuzz::check(listBox->listIndex() == -1, "the find made an entry current");
        for (int i = 0; i < listBox->listCount(); ++i)
            kvfuzz::check(!listBox->selected(i), "the find selected an entry");
    }
    return 0;
}
