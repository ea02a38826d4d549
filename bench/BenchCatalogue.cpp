/*
 * Builds the benchmarks' generated catalogue. makeCatalogue joins words drawn by pick from three
 * fixed lists with numbers taken from the line index, converts each line with platform::toCodePage
 * and ends it with CR LF.
 */
#include "BenchCatalogue.h"

#include "platform/CodePage.h"

#include <cstdint>

namespace bench {

namespace {

const char* const kFirst[] = {"Příběh",        "Čarodějův", "Šílený", "Útěk",      "Říše",  "Kouzelný", "Ďábelská",
                              "Hvězdná",       "Železný",   "Ledová", "Tajemství", "Válka", "Světelný", "Návrat",
                              "Dobrodružství", "Pevnost",   "Stíny",  "Ostrov",    "Město", "Zlatý",    "ÚŽASNÁ"};
const char* const kSecond[] = {"draka",  "rytíře", "pouště",     "hradu", "lesů",  "věží",   "duchů", "mágů",
                               "pirátů", "robotů", "království", "moře",  "údolí", "měsíce", "ČERTŮ"};
const char* const kGenre[] = {"akční",   "strategie", "adventura", "RPG",        "simulátor",
                              "logická", "závodní",   "sportovní", "plošinovka", "střílečka"};

template <std::size_t N>
const char* pick(const char* const (&words)[N], std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;  // a plain LCG: the same catalogue every run
    // The low 8 bits are dropped before the modulo. From the seed 1250, the first step gives
    // 3,094,560,473. Shifted right by 8 that is 12,088,126, and modulo 21 it is 1, so the first
    // line starts with "Čarodějův".
    return words[(state >> 8) % N];
}

}  // namespace

QString lastEntryStart()
{
    return QStringLiteral("Žížala Ťapka");
}

QByteArray makeCatalogue(int lines)
{
    std::uint32_t state = 1250;
    QByteArray out;
    out.reserve(qsizetype(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        QString line;
        // The last line is fixed text, so lastEntryStart() finds just that entry. With lines at 0
        // or below the loop never runs and the result is empty.
        if (i == lines - 1) {
            line = lastEntryStart() + QStringLiteral(" a poslední úkol (1999) – logická");
        } else {
            line = QString::fromUtf8(pick(kFirst, state)) + QLatin1Char(' ') + QString::fromUtf8(pick(kSecond, state))
                   + QStringLiteral(" %1 (%2) – ").arg(i % 7 + 1).arg(1985 + i % 20)
                   + QString::fromUtf8(pick(kGenre, state)) + QStringLiteral(", CD č. %1").arg(i % 120 + 1);
        }
        out += platform::toCodePage(line);
        out += "\r\n";
    }
    return out;
}

}  // namespace bench
