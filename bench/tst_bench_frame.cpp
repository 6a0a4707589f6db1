// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_run.h"
#include "measuring.h"
#include "rounds.h"

#include <QTest>

using namespace bench;

namespace {

// Runs parseOptions as a command line would, with "bench" standing in as the program name. An
// empty result means the run may go on; otherwise it holds the exit code.
std::optional<int> parsed(const QStringList &arguments, unsigned takes, Options &options) {
    std::vector<QByteArray> texts{"bench"};
    for (const QString &argument : arguments)
        texts.push_back(argument.toUtf8());
    // The pointers lead into the arrays held by texts, so they are collected only once texts has
    // stopped growing, and texts has to outlive the call.
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    return bench::parseOptions(static_cast<int>(argv.size()), argv.data(), "quick", options, takes);
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the suffix _data, so a
// new case usually needs just a new row.
class BenchFrameTest : public QObject {
    Q_OBJECT

private slots:
    void parseOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<unsigned>("takes");
        // -1 stands for an empty result: parsing succeeded and the benchmark would go on. In the
        // rows here 2 is a refused command line and 0 a request for help.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("senders");
        const unsigned all = kTakesRounds | kTakesSize | kTakesSenders;
        QTest::newRow("defaults") << QStringList{} << all << -1 << false << 3 << qint64(0) << 0;
        QTest::newRow("quick is one round")
            << QStringList{"--quick"} << all << -1 << true << 1 << qint64(0) << 0;
        // --rounds comes before --quick here, so this fails if --quick overwrites a count that was
        // already given.
        QTest::newRow("rounds asked for stay with quick")
            << QStringList{"--rounds", "5", "--quick"} << all << -1 << true << 5 << qint64(0) << 0;
        QTest::newRow("size in MiB, senders") << QStringList{"--size", "512", "--senders", "8"}
                                              << all << -1 << false << 3 << 512 * kMiB << 8;
        // Too large a size is cut to the limit instead of refused: 99999999999 MiB becomes 1024
        // GiB.
        QTest::newRow("size bounded to a TiB")
            << QStringList{"--size", "99999999999"} << all << -1 << false << 3 << 1024 * kGiB << 0;
        // From here on the rows end with an exit code, so their last four columns are placeholders
        // that are never compared.
        QTest::newRow("an option this benchmark does not take")
            << QStringList{"--senders", "8"} << unsigned(kTakesRounds) << 2 << false << 3
            << qint64(0) << 0;
        QTest::newRow("rounds only where taken")
            << QStringList{"--rounds", "2"} << unsigned(kTakesQuickOnly) << 2 << false << 3
            << qint64(0) << 0;
        QTest::newRow("no rounds")
            << QStringList{"--rounds", "0"} << all << 2 << false << 3 << qint64(0) << 0;
        QTest::newRow("value missing")
            << QStringList{"--rounds"} << all << 2 << false << 3 << qint64(0) << 0;
        // The whole value has to be a number; reading "4G" as 4 MiB would measure something else
        // than was asked for.
        QTest::newRow("size with a unit")
            << QStringList{"--size", "4G"} << all << 2 << false << 3 << qint64(0) << 0;
        QTest::newRow("help") << QStringList{"--help"} << all << 0 << false << 3 << qint64(0) << 0;
    }
    void parseOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(unsigned, takes);

        Options options;
        const std::optional<int> exit = parsed(arguments, takes, options);
        QTEST(exit.value_or(-1), "exitCode");
        // After an exit code the options are not meant to be used, so they are not checked.
        if (exit)
            return;
        QTEST(options.quick, "quick");
        QTEST(options.rounds, "rounds");
        QTEST(options.size, "size");
        QTEST(options.senders, "senders");
    }

    void filesOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("files");
        QTest::addColumn<qint64>("fileBytes");
        QTest::newRow("count and size") << QStringList{"--files", "20000", "--file-bytes", "1024"}
                                        << -1 << 20000 << qint64(1024);
        // Without --file-bytes the size stays 0, which tells that none was given.
        QTest::newRow("count alone") << QStringList{"--files", "5"} << -1 << 5 << qint64(0);
        // Both values are cut to their upper limits, a million files and 64 MiB each, while a
        // count of 0 in the next row is refused with exit code 2.
        QTest::newRow("bounded") << QStringList{"--files", "99999999", "--file-bytes", "999999999"}
                                 << -1 << 1000000 << 64 * kMiB;
        QTest::newRow("no files") << QStringList{"--files", "0"} << 2 << 0 << qint64(0);
    }
    void filesOption() {
        QFETCH(QStringList, arguments);

        Options options;
        const std::optional<int> exit = parsed(arguments, kTakesFiles, options);
        QTEST(exit.value_or(-1), "exitCode");
        if (!exit) {
            QTEST(options.files, "files");
            QTEST(options.fileBytes, "fileBytes");
        }
    }

    void inRoundOrder_data() {
        QTest::addColumn<int>("round");
        QTest::addColumn<std::vector<int>>("order");
        QTest::newRow("first round as listed") << 0 << std::vector<int>{1, 2, 3};
        QTest::newRow("second starts with the second") << 1 << std::vector<int>{2, 3, 1};
        QTest::newRow("third starts with the last") << 2 << std::vector<int>{3, 1, 2};
        // With three items, round 3 rotates by 3 % 3 = 0, so the order repeats.
        QTest::newRow("fourth as the first") << 3 << std::vector<int>{1, 2, 3};
    }
    void inRoundOrder() {
        QFETCH(int, round);
        QFETCH(std::vector<int>, order);
        // The qualified name is needed because this slot hides the template, and <int> because T
        // can't be deduced from a braced list.
        QCOMPARE(bench::inRoundOrder<int>({1, 2, 3}, round), order);
    }

    void figures_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<QString>("line");
        QTest::newRow("one round") << std::vector<double>{0.5} << "x: 0.500 / 0.500 / 0.500";
        QTest::newRow("out of order") << std::vector<double>{3.0, 1.0, 2.0} << "x: 1 / 2 / 3";
        // Sorted, the values are 10, 20, 30, 40: the middle falls between 20 and 30, and 20 is
        // taken rather than the mean of 25.
        QTest::newRow("even count takes the lower median")
            << std::vector<double>{40.0, 10.0, 30.0, 20.0} << "x: 10 / 20 / 40";
        // Covers the rounding by magnitude: 12.34 keeps one decimal, 598.2 and 1634.4 none.
        QTest::newRow("rates") << std::vector<double>{1634.4, 598.2, 12.34}
                               << "x: 12.3 / 598 / 1634";
    }
    void figures() {
        QFETCH(std::vector<double>, values);
        RoundFigures figures;
        // Recording a second figure in turn with the first shows that values are kept apart by
        // name and that lines follow the first record.
        for (const double value : values) {
            figures.record("x", value);
            figures.record("y", 1.0);
        }
        const std::vector<std::string> lines = figures.lines();
        // QCOMPARE leaves the slot on failure, so front() and back() below are not reached with an
        // empty list.
        QCOMPARE(lines.size(), std::size_t(2));
        QTEST(QString::fromStdString(lines.front()), "line");
        QCOMPARE(lines.back(), std::string("y: 1 / 1 / 1"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(BenchFrameTest)
#include "tst_bench_frame.moc"
