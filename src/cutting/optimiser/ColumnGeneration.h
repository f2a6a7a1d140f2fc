// Column generation over part types, for cut lists where sizes repeat: parts of one size and turnability form
// a type with a count, and a sheet pattern is a column of how many parts of each type it holds. The linear
// relaxation of covering the counts with patterns is solved over a pool that grows by pricing: the sheet
// filler's most valuable pattern with the relaxation's duals as the values of the types. Dives turn the
// relaxation into layouts: the patterns it cuts at least once are fixed as often (else the one it uses most,
// once), the relaxation over the counts left is solved again, and so on until every part is placed.
#pragma once

#include "cutting/optimiser/CutProblem.h"
#include "cutting/optimiser/CutSolution.h"
#include "cutting/optimiser/OptimiserClock.h"
#include "cutting/optimiser/PatternLp.h"
#include "cutting/optimiser/PatternPricer.h"
#include "cutting/optimiser/SheetFiller.h"
#include "cutting/optimiser/ThreeStageDecoder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace cutting
{
class PatternFiller;

class ColumnGeneration
{
    struct Pattern
    {
        std::vector<int> counts; // per type
        CutSolution::SheetLayout layout;
    };
    // The pool of patterns and the root relaxation over it.
    struct Root
    {
        explicit Root(std::vector<double> demand) : lp(std::move(demand)) {}
        std::vector<Pattern> pool;
        std::map<std::vector<int>, int> index; // the pool's patterns by their counts
        std::vector<int> single;               // per type: the pool index of a pattern of that type alone
        PatternLp lp;                          // over every placeable part, a column per pattern of the pool
        double value = 0;                      // as last priced
        bool converged = false;
    };

  public:
    using Clock = OptimiserClock;

    // The threads of one run that dive from one root relaxation: one prices it and shares it as it goes, the
    // others take the latest one shared.
    class Team
    {
      public:
        Team();
        ~Team();

      private:
        friend class ColumnGeneration;
        std::mutex mutex_;
        std::condition_variable shared_; // a root or duals shared
        std::shared_ptr<const Root> root_;
        int version_ = 0; // how many roots were shared
        // While the root is priced: the duals of its last solve, the pricing's centre (empty while none) and
        // the patterns other threads priced at them, for the pricing thread to take.
        bool pricing_ = false;
        std::vector<double> dual_, centre_;
        int posted_ = 0; // how many duals were posted
        std::vector<Pattern> inbox_;
    };
    enum class Role
    {
        Pricing, // prices the root relaxation, shares it and dives from it
        Helping, // prices patterns at the root's duals until the root is priced out, then dives from it
        Diving,  // dives from the root another thread shares where it leaves room, else helps price it
    };

    // Runs on sheets all alike, with at least minParts parts in a few hundred types at most, each of them
    // with a few parts on average.
    static bool applies(const CutProblem& problem, std::size_t minParts);

    ColumnGeneration(const CutProblem& problem, std::uint64_t seed);
    ~ColumnGeneration();

    // The sheets of a layout, as patterns of the pool.
    void addLayout(const CutSolution& solution);

    // The relaxation over every placeable part, priced until no pattern improves it or the deadline: its
    // value in sheets. Exact pricing would make it a lower bound; the sheet filler's makes it close to one.
    double relax(Clock::time_point deadline);
    // A lower bound on the sheets of every three-stage layout of the placeable parts whose strips are as
    // high as one of their parts (as the fillers' are), or with anyHeight of every three-stage layout.
    // Farley's: the root relaxation's duals, their value over a bound on any pattern's value at them (the
    // pricing tables' Lagrangian one, `steps` subgradient steps); 0 where the tables do not apply.
    double lowerBound(int steps, bool anyHeight);

    // One dive over every placeable part, after the root relaxation is priced on half the time left (no dive
    // when that leaves it above `below` less one, by the prune slack): true with a layout of fewer than
    // `below` sheets, in solution. The dive stops pricing towards the deadline and ends over the pool.
    bool dive(int below, Clock::time_point deadline, CutSolution& solution);

    // Dives until the deadline or stop, each aiming below the best layout; every complete layout found, and
    // each one its emptiest sheets give up a sheet of, goes to offer. Pricing, the root is priced between
    // dives, the best layout joining the pool whenever it changes, and shared with the team; diving, each
    // dive starts from the latest root the team shares. Returns early when the root is priced out and leaves
    // no room below the best layout. Pricing, the lower bound each root priced out gives goes to proven, where
    // it is above lowerBound.
    void run(Role role, Team& team, Clock::time_point deadline, const std::atomic<bool>& stop,
             const std::atomic<int>& bestSheets, int lowerBound,
             const std::function<CutSolution()>& bestLayout,
             const std::function<void(const CutSolution&)>& offer, const std::function<void(int)>& proven);

  private:
    // Patterns priced into lp over the counts left (lp's rows are the types, its demands those counts), up to
    // `pricings` of them; the relaxation's value.
    double generate(PatternLp& lp, const std::vector<int>& left, int pricings, Clock::time_point deadline);
    // The most valuable patterns over the counts left, the types worth dual (per type), one per strip
    // direction, the more valuable first; its worth. The pricing tables first, then, with filler, the sheet
    // filler where the tables find no pattern worth more than a sheet, and while searching_ the pricer's
    // search over strips where neither does.
    double price(const std::vector<int>& left, const std::vector<double>& dual, Clock::time_point deadline,
                 Pattern (&found)[2], bool filler);
    // The filler's pattern as a pattern of the pool; its worth.
    double take(const SheetFiller::Pattern& found, int direction, const std::vector<double>& dual,
                Pattern& pattern) const;
    // The pool seeded with every type alone on a sheet, where it is not yet.
    void seedPool();
    // The root shared with the team.
    void share(Team& team) const;
    // The team's latest root, when it shared one since `version`, now ours; waits for one until `until` or
    // stop. False when none came.
    bool takeShared(Team& team, int& version, Clock::time_point until, const std::atomic<bool>& stop);
    // Duals of the root relaxation posted, for helpers.
    void post(const std::vector<double>& dual, const std::vector<double>& centre) const;
    // One pricing at the duals last posted, when posted since `posted`, its improving patterns to the inbox;
    // waits for duals until `until` or stop. False when no root is being priced or none came.
    bool help(Team& team, int& posted, Clock::time_point until, const std::atomic<bool>& stop);
    // The patterns helpers priced, those that improve the root at its duals in its pool; whether any did.
    bool takeInbox(const std::vector<double>& dual);
    // A dive below the best layout; its layout, and those its emptiest sheets give up a sheet of, to offer.
    // False when the dive finds none.
    bool diveAndOffer(int below, Clock::time_point deadline, const std::atomic<bool>& stop, int lowerBound,
                      const std::function<void(const CutSolution&)>& offer);
    // The pool index of the pattern, and whether it is new: the pool may have its counts already.
    std::pair<int, bool> addPattern(Pattern pattern);
    // The root relaxation priced on half the time left; refresh, where given, runs now and then in between.
    void priceRoot(Clock::time_point deadline, const std::function<void()>& refresh = {});
    // Whether the root relaxation leaves room for a layout of fewer than `below` sheets.
    bool roomBelow(int below) const;
    // One dive from the root relaxation as it is: true with a layout of fewer than `below` sheets.
    bool diveFrom(int below, Clock::time_point deadline, CutSolution& solution);
    // The fixed patterns' sheets, each with parts of the types its pattern holds: false when they leave
    // parts.
    bool layoutOf(const std::vector<int>& fixed, CutSolution& solution,
                  std::vector<int>* left = nullptr) const;
    // A layout of at most `sheets` sheets in solution: the fixed patterns' sheets, the parts they leave
    // filled on sheets of their own and, where those do not take them all, packed again with the emptiest
    // sheets.
    bool finish(const std::vector<int>& fixed, int sheets, Clock::time_point deadline, CutSolution& solution);
    double sheetsOf(const std::vector<int>& left) const;

    const CutProblem& problem_;
    ThreeStageDecoder decoders_[2];
    SheetFiller fillers_[2];
    PatternPricer pricers_[2];
    std::mt19937_64 rng_;
    std::vector<int> typeOf_;               // per part; -1 when not placeable
    std::vector<std::vector<int>> members_; // per type, its parts
    std::vector<int> offered_;              // per type: at most this many go to one pricing
    std::unique_ptr<Root> root_;
    bool converged_ = false; // the last generate found no pattern to improve its relaxation
    std::unique_ptr<PatternFiller> squeezer_;
    Team* team_ = nullptr; // while the root is priced for a team
    int helped_ = 0;       // pricings for a team
    std::vector<std::uint8_t> available_;
    std::vector<double> value_;
    bool searching_ = false; // set while the root relaxation is priced
};
} // namespace cutting
