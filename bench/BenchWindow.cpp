/*
 * Makes the catalogue from the same word lists and seed, encoding it with QStringEncoder, and sets
 * up the real window for in-process benchmarks. The constructor points the program at a temporary
 * folder holding an empty Data folder, sends error reports into errors_, shows the window and
 * waits until it is exposed. Any setup failure ends the process with status 2.
 */
#include "BenchWindow.h"

#include "platform/AppPath.h"
#include "platform/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstdint>

namespace bench {

namespace {

const char* const kFirst[] = {"Příběh", "Čarodějův", "Šílený", "Útěk", "Říše", "Kouzelný", "Ďábelská",
                              "Hvězdná", "Železný", "Ledová", "Tajemství", "Válka", "Světelný", "Návrat",
                              "Dobrodružství", "Pevnost", "Stíny", "Ostrov", "Město", "Zlatý", "ÚŽASNÁ"};
const char* const kSecond[] = {"draka", "rytíře", "pouště", "hradu", "lesů", "věží", "duchů", "mágů",
                               "pirátů", "robotů", "království", "moře", "údolí", "měsíce", "ČERTŮ"};
const char* const kGenre[] = {"akční", "strategie", "adventura", "RPG", "simulátor", "logická",
                              "závodní", "sportovní", "plošinovka", "střílečka"};

template <std::size_t N>
const char* pick(const char* const (&words)[N], std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;  // a plain LCG: the same catalogue every run
    return words[(state >> 8) % N];
}

}  // namespace

QString lastEntryStart()
{
    return QStringLiteral("Žížala Ťapka");
}

QByteArray makeCatalogue(int lines)
{
    // Without the windows-1250 codec no catalogue in the program's encoding can be made, so the
    // process stops with status 2.
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid()) {
        std::fprintf(stderr, "no windows-1250 codec\n");
        std::exit(2);
    }
    std::uint32_t state = 1250;
    QByteArray out;
    out.reserve(qsizetype(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        QString line;
        if (i == lines - 1) {
            line = lastEntryStart() + QStringLiteral(" a poslední úkol (1999) – logická");
        } else {
            line = QString::fromUtf8(pick(kFirst, state)) + QLatin1Char(' ') + QString::fromUtf8(pick(kSecond, state))
                + QStringLiteral(" %1 (%2) – ").arg(i % 7 + 1).arg(1985 + i % 20)
                + QString::fromUtf8(pick(kGenre, state)) + QStringLiteral(", CD č. %1").arg(i % 120 + 1);
        }
        out += encoder.encode(line);
        out += "\r\n";
    }
    return out;
}

BenchWindow::BenchWindow()
{
    if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("Data"))) {
        std::fprintf(stderr, "cannot make a temporary program folder\n");
        std::exit(2);
    }
    // The app path and error sink are set before the window is built, so whatever it reads or
    // reports while being built already uses the temporary folder and errors_.
    platform::setAppPathForTesting(dir_.path());
    platform::setErrorSink([this](const QString& message) { errors_ << message; });
    window_ = std::make_unique<Kelvaron>();
    window_->show();
    window_->activateWindow();
    // Only an exposed window can be painted and receive mouse events through its handle, which
    // settle() and the mouse helpers need.
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        std::fprintf(stderr, "the window was not exposed\n");
        std::exit(2);
    }
    settle();
}

BenchWindow::~BenchWindow()
{
    // The window is destroyed here, before the sink and app path are cleared, so reports made
    // while it closes still land in errors_. dir_, the first member, is destroyed last, so the
    // folder goes only after the window.
    window_.reset();
    platform::setErrorSink({});
    platform::setAppPathForTesting({});
}

QString BenchWindow::dataFolder() const
{
    return dir_.path() + QStringLiteral("/Data");
}

void BenchWindow::writeCatalogue(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(dataFolder() + QLatin1Char('/') + fileName);
    // A short write fails like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(2);
    }
}

QPoint BenchWindow::centreOf(ControlId id) const
{
    return window_->control(id)->geometry().center();
}

void BenchWindow::moveTo(ControlId id)
{
    QTest::mouseMove(window_->windowHandle(), centreOf(id));
}

void BenchWindow::click(ControlId id)
{
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(id));
}

void BenchWindow::settle()
{
    // Handling one batch of events can post more, hence three rounds. Deferred deletes are sent
    // explicitly because processEvents alone does not run them outside an event loop. repaint()
    // then paints the window at once rather than scheduling it.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    window_->repaint();
}

}  // namespace bench
