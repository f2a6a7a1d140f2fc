// Feeds the length parsers a million random and mutated texts and the formatters random values, and
// checks that nothing crashes, loops or accepts garbage: a text a box accepts reads as a finite
// number, every text is judged within a bound time, and a formatted 64ths length reads back exactly.
//
// Run by hand, best under AddressSanitizer:
//   cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_ASAN=ON
//   cmake --build build-asan -j8 --target tw_length_fuzz
//   build-asan/tests/fuzz/tw_length_fuzz [inputs=1000000] [seed=1]
// It prints a summary and exits with 1 on the first finding.
#include "common/TestSupport.h"

#include "lengthinputs/CalculatorSpinBox.h"
#include "lengthinputs/FractionConverter.h"
#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LengthFormat.h"
#include "lengthinputs/MixedFraction.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"
#include "renderwindow/widgets/LengthFormatRW.h"

#include <QApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// One call judged slower than this is taken as a hang.
constexpr double kSlowCallMs = 250.0;

const QString kGrammar = QStringLiteral("0123456789 /'.-+*");
const QStringList kSeeds = {"12",       "12 3/4",      "3/4",       "5'",    "5 1/2'",
                            "1/2'",     "12 3/16",     "7/3",       "12 3/", "12/",
                            "12.34561", "0.0051",      ".5",        "12.",   "-2 1/2",
                            "-3'",      "2+3*4",       "1 1/2+1/4", "1.5/3", "5++2",
                            "-5+",      "2*-3",        "3/0",       "0/0",   "99999999999 63/64",
                            "1/64",     "100000000000"};

struct Finding
{
    const char* what;
    QString text;
};

class Fuzzer
{
  public:
    explicit Fuzzer(unsigned seed) : m_random(seed)
    {
        auto add = [this](std::unique_ptr<FractionSpinBox> box, double minimum, bool locked, bool fraction)
        {
            box->setRange(minimum, 1e11);
            box->setDecimals(6);
            if (!locked)
            {
                box->lockFractionMode(false);
                box->setFractionMode(fraction);
            }
            m_boxes.push_back({std::move(box), locked, fraction});
        };
        add(std::make_unique<FractionSpinBox>(), 0.0, true, true);
        add(std::make_unique<FractionSpinBox>(), 0.0, false, true);
        add(std::make_unique<FractionSpinBox>(), 0.0, false, false);
        add(std::make_unique<FractionSpinBox>(), -1e11, true, true);
        add(std::make_unique<CalculatorSpinBox>(), -1e11, false, true);
        add(std::make_unique<CalculatorSpinBox>(), -1e11, false, false);
        // The view-side box takes a minus whatever its range and shows simple fractions.
        add(std::make_unique<Widgets::FractionSpinBoxRW>(), 0.0, true, true);
        add(std::make_unique<Widgets::FractionSpinBoxRW>(), 0.0, false, true);
    }

    QString randomText()
    {
        const int length = chance(100) ? pick(4096) : pick(40);
        QString text;
        for (int i = 0; i < length; ++i)
        {
            if (chance(20))
                text += QChar(static_cast<char16_t>(1 + pick(0xD7FF))); // any character of the first plane
            else
                text += kGrammar[pick(kGrammar.size())];
        }
        return text;
    }

    QString mutatedText()
    {
        QString text = kSeeds[pick(kSeeds.size())];
        const int edits = 1 + pick(4);
        for (int e = 0; e < edits; ++e)
        {
            const int at = pick(text.size() + 1);
            switch (pick(5))
            {
            case 0:
                text.insert(at, kGrammar[pick(kGrammar.size())]);
                break;
            case 1:
                if (!text.isEmpty())
                    text.remove(std::min(at, static_cast<int>(text.size()) - 1), 1);
                break;
            case 2:
                if (!text.isEmpty())
                    text[std::min(at, static_cast<int>(text.size()) - 1)] = kGrammar[pick(kGrammar.size())];
                break;
            case 3:
                text.insert(at, kSeeds[pick(kSeeds.size())]);
                break;
            default:
                text.insert(at, QString(pick(30), QChar(kGrammar[pick(kGrammar.size())])));
                break;
            }
        }
        return text;
    }

    // Every box judges the text and reads it; an accepted text must read as a finite number.
    bool feed(const QString& text)
    {
        for (BoxUnderTest& entry : m_boxes)
        {
            FractionSpinBox& box = *entry.box;
            QString candidate = text;
            int position = static_cast<int>(candidate.size());
            const auto start = Clock::now();
            const QValidator::State state = box.validate(candidate, position);
            const double read = box.valueFromText(text);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            m_slowestMs = std::max(m_slowestMs, ms);
            if (ms > kSlowCallMs)
                return fail("slow", text);
            if (!std::isfinite(read))
                return fail("non-finite value", text);
            if (state == QValidator::Acceptable)
                ++m_accepted;
            // Typing switches notations: put each box back now and then.
            if (chance(50))
                reset(entry);
        }
        return true;
    }

    // Random values through every formatter, and 64ths read back exactly by the imperial box.
    bool formatValue()
    {
        double value = 0.0;
        switch (pick(4))
        {
        case 0:
            value = std::uniform_real_distribution<double>(-1e6, 1e6)(m_random);
            break;
        case 1:
            value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(m_random), pick(2100) - 1050);
            break;
        case 2:
            value = pick(1 << 20) / 64.0;
            break;
        default:
        {
            const double specials[] = {0.0,       -0.0,         1e11,          -1e11,
                                       9.3e18,    1e300,        std::nan(""),  INFINITY,
                                       -INFINITY, 4294967295.5, 2147483648.25, 5e-324};
            value = specials[pick(static_cast<int>(std::size(specials)))];
        }
        }
        const QString inches = formatInchFraction(value);
        formatDecimal(value, pick(12));
        formatLength(value, chance(2));
        FractionSpinBox::formatFraction(value);
        formatInchFractionRW(value);
        FractionConverter().convert(value);
        if (std::isfinite(value) && value >= 0 && value <= 1e11)
        {
            FractionSpinBox& imperial = *m_boxes.front().box;
            reset(m_boxes.front());
            const double read = imperial.valueFromText(inches);
            const double expected = std::trunc(value) + std::trunc((value - std::trunc(value)) * 64.0) / 64.0;
            if (read != expected)
                return fail("64ths do not read back", inches);
        }
        return true;
    }

    bool fail(const char* what, const QString& text)
    {
        m_finding = {what, text};
        return false;
    }

    const Finding& finding() const { return m_finding; }
    double slowestMs() const { return m_slowestMs; }
    long accepted() const { return m_accepted; }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    int pick(qsizetype below)
    {
        return static_cast<int>(std::uniform_int_distribution<qsizetype>(0, below - 1)(m_random));
    }

  private:
    struct BoxUnderTest
    {
        std::unique_ptr<FractionSpinBox> box;
        bool locked;
        bool fraction;
    };

    void reset(BoxUnderTest& entry)
    {
        if (entry.locked)
            entry.box->lockFractionMode(true);
        else
            entry.box->setFractionMode(entry.fraction);
    }

    std::mt19937_64 m_random;
    std::vector<BoxUnderTest> m_boxes;
    Finding m_finding;
    double m_slowestMs = 0.0;
    long m_accepted = 0;
};
} // namespace

int main(int argc, char** argv)
{
    testsupport::isolateUserFolders();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long inputs = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u;

    Fuzzer fuzzer(seed);
    const auto start = Clock::now();
    for (long i = 0; i < inputs; ++i)
    {
        const QString text = (i % 2 == 0) ? fuzzer.randomText() : fuzzer.mutatedText();
        if (!fuzzer.feed(text) || (i % 4 == 0 && !fuzzer.formatValue()))
        {
            std::fprintf(stderr, "Finding after %ld inputs: %s for \"%s\"\n", i + 1, fuzzer.finding().what,
                         qPrintable(fuzzer.finding().text.left(200)));
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%ld inputs (seed %u) in %.1f s: no finding; %ld texts accepted; slowest call %.2f ms\n",
                inputs, seed, seconds, fuzzer.accepted(), fuzzer.slowestMs());
    return 0;
}
