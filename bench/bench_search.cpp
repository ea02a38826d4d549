// Search benchmark: on a list of 32,767 entries, a text that only the last
// entry begins with.
//
//   bench_search [runs]       (default 301 of each, interleaved)
//
// (a) floor:  a bare loop over the entries folded beforehand (outside the
//             timing) with the code page's fold, in one contiguous buffer
//             with the list's own entry offsets, for a search text folded
//             beforehand too: an entry is rejected on its first byte, and
//             only where that matches are its length and the rest compared.
// (b) find:   one SearchModule::FindListItem(list, text, -1, false).
// (c) change: one change of the search box's text: the box's Change handler
//             finds the entry and makes it current, selected and scrolled
//             into view. Before each, outside the timing, the box gets a
//             text nothing begins with (no entry current) and the list is
//             scrolled to the top. Shown beside the floor; it does more
//             than find, so it has no goal against it.
// Each is timed right after an untimed run of its own, so all find their
// entries in the cache alike; medians.
//
// Goal: find at most 1.5x the floor.

#include "BenchCatalogue.h"
#include "BenchClock.h"
#include "TestWindow.h"

#include "platform/CodePage.h"
#include "platform/ListBox.h"
#include "search/SearchModule.h"
#include "window/Categories.h"
#include "window/TextBox.h"

#include <QApplication>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 32767;
constexpr int kLast = kLines - 1;
constexpr double kFindGoal = 1.5;  // find / floor

// Keeps the compiler from dropping a result.
volatile long sink = 0;

// The entries folded, one after the other, with one byte more at the end
// so that an empty last entry has a first byte to look at.
struct FoldedEntries {
    std::string folded;
    std::vector<qsizetype> ends{0};  // entry i is [ends[i], ends[i + 1])
};

FoldedEntries foldedEntries(const platform::EntryStore& store)
{
    FoldedEntries entries;
    for (qsizetype i = 0; i < store.count(); ++i) {
        const QByteArrayView bytes = store.bytes(i);
        const size_t at = entries.folded.size();
        entries.folded.resize(at + size_t(bytes.size()));
        platform::foldCodePage(bytes, entries.folded.data() + at);
        entries.ends.push_back(qsizetype(entries.folded.size()));
    }
    entries.folded.push_back('\0');
    return entries;
}

std::string folded(QByteArrayView bytes)
{
    std::string out(size_t(bytes.size()), '\0');
    platform::foldCodePage(bytes, out.data());
    return out;
}

long bareFind(const FoldedEntries& entries, const std::string& key)
{
    const char* folded = entries.folded.data();
    const qsizetype* ends = entries.ends.data();
    const size_t count = entries.ends.size() - 1;
    const auto n = qsizetype(key.size());
    if (n == 0)
        return count > 0 ? 0 : -1;
    const char first = key[0];
    for (size_t i = 0; i < count; ++i) {
        if (folded[ends[i]] == first && ends[i + 1] - ends[i] >= n
            && std::memcmp(folded + ends[i] + 1, key.data() + 1, size_t(n - 1)) == 0)
            return long(i);
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 301;

    TestWindow bw;
    bw.writeCatalogue(QStringLiteral("Dema.dat"), bench::makeCatalogue(kLines));
    bw.click(categories()[0].label);
    bw.settle();
    platform::ListBox& list = *bw.window().lstSeznam();
    TextBox& box = *bw.window().txthledat();
    if (list.listCount() != kLines || !bw.errors().isEmpty()) {
        std::fprintf(stderr, "the catalogue did not load (%d entries)\n", list.listCount());
        return 2;
    }

    // Two texts that only the last entry begins with, in different case, and
    // one that no entry begins with.
    const QString texts[2] = {bench::lastEntryStart(), bench::lastEntryStart().toUpper() + QStringLiteral(" A")};
    const QString nothing = QStringLiteral("#");

    const FoldedEntries keys = foldedEntries(list.entries().store());
    QStringEncoder encoder("windows-1250");
    const std::string foldedTexts[2] = {folded(QByteArray(encoder.encode(texts[0]))),
                                        folded(QByteArray(encoder.encode(texts[1])))};
    for (int t = 0; t < 2; ++t) {
        if (bareFind(keys, foldedTexts[t]) != kLast || SearchModule::FindListItem(list, texts[t], -1, false) != kLast) {
            std::fprintf(stderr, "search text %d does not find only the last entry\n", t);
            return 2;
        }
    }

    auto reset = [&] {
        box.setText(nothing);
        list.scrollToTop();
        bw.settle();
    };

    std::vector<double> bareUs, findUs, changeUs;
    const int warmUps = std::max(10, runs / 10);
    for (int i = -warmUps; i < runs; ++i) {
        const int t = (i + warmUps) % 2;

        // Each is timed right after an untimed run of its own, so all three
        // find their entries in the cache alike (the reset before (c) runs a
        // whole find too).
        sink = sink + bareFind(keys, foldedTexts[t]);
        std::int64_t t0 = bench::monotonicNs();
        const long bare = bareFind(keys, foldedTexts[t]);
        std::int64_t t1 = bench::monotonicNs();
        sink = sink + bare;
        const double bareTime = (t1 - t0) / 1e3;

        sink = sink + SearchModule::FindListItem(list, texts[t], -1, false);
        t0 = bench::monotonicNs();
        const std::int16_t found = SearchModule::FindListItem(list, texts[t], -1, false);
        t1 = bench::monotonicNs();
        sink = sink + found;
        const double findTime = (t1 - t0) / 1e3;

        reset();
        if (list.listIndex() != -1) {
            std::fprintf(stderr, "the reset left entry %d current\n", list.listIndex());
            return 2;
        }
        t0 = bench::monotonicNs();
        box.setText(texts[t]);
        t1 = bench::monotonicNs();
        const double changeTime = (t1 - t0) / 1e3;
        const QRect shown = list.visualRect(list.currentIndex());
        if (bare != kLast || found != kLast || list.listIndex() != kLast || !list.selected(kLast)
            || !list.viewport()->rect().contains(shown)) {
            std::fprintf(stderr, "a search did not end on the last entry, current and in view\n");
            return 2;
        }
        if (i >= 0) {
            bareUs.push_back(bareTime);
            findUs.push_back(findTime);
            changeUs.push_back(changeTime);
        }
    }

    const double bareMed = bench::median(bareUs);
    const double findMed = bench::median(findUs);
    const double changeMed = bench::median(changeUs);
    std::printf("bench_search: %d entries, texts that only the last entry begins with, platform %s, "
                "%d runs each (interleaved), medians\n\n",
                kLines, qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);
    auto row = [](const char* what, double med, const std::vector<double>& all) {
        std::printf("  %-44s %9.1f us  (min %.1f)\n", what, med, bench::minimum(all));
    };
    row("(a) floor: first byte, then the rest, folded", bareMed, bareUs);
    row("(b) FindListItem", findMed, findUs);
    row("(c) Change of the search box's text", changeMed, changeUs);

    const bool findMet = findMed <= kFindGoal * bareMed;
    std::printf("\n  change / floor: %.2fx\n", changeMed / bareMed);
    std::printf("  goal: find <= %.1fx the floor: %.2fx ... %s\n", kFindGoal, findMed / bareMed,
                bench::verdict(findMet));
    return findMet ? 0 : 1;
}
