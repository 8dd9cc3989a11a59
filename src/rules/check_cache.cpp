// The check of the rules file, kept between calls while it holds, and what the windows and
// the command line ask of it.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "ini/translatable.h"
#include "rules/rules_check.h"

namespace qm {

namespace {

// The check being loaded ahead on a worker, and what it is of.
struct Ahead {
    std::string path;
    int version = 0;
    std::thread worker;
    std::shared_ptr<RulesCheck> check;  // set by the worker when the load succeeded
    ~Ahead() {
        if (worker.joinable()) worker.join();
    }
};
Ahead& CheckAhead() {
    static Ahead ahead;
    return ahead;
}

// The check loaded ahead for this file and version, when it follows the shared parse now.
std::shared_ptr<RulesCheck> TakeCheckAhead(const std::string& rulesPath, int version) {
    Ahead& ahead = CheckAhead();
    if (ahead.worker.joinable()) ahead.worker.join();
    std::shared_ptr<RulesCheck> check = std::move(ahead.check);
    ahead.check.reset();
    if (!check || ahead.path != rulesPath || ahead.version != version) return nullptr;
    return check->FollowSharedParse() ? check : nullptr;
}

// Lets a check go on a worker: freeing the parse of a large file takes many milliseconds.
// One at a time; the next waits for the one before, and the last is waited for at exit.
void ReleaseLater(std::shared_ptr<const RulesCheck> check) {
    struct Releaser {
        std::thread worker;
        ~Releaser() {
            if (worker.joinable()) worker.join();
        }
    };
    static Releaser releaser;
    if (!check) return;
    if (releaser.worker.joinable()) releaser.worker.join();
    releaser.worker = std::thread([check = std::move(check)]() mutable { check.reset(); });
}

// The check of the file, kept while it holds; with `units`, also while it holds for the units'
// own keys only (after the program's own writes to unit sections).
std::shared_ptr<const RulesCheck> CheckHolding(const std::string& rulesPath, int version, bool units) {
    static std::mutex mutex;
    static std::string lastPath;
    static int lastVersion = 0;
    static std::shared_ptr<const RulesCheck> last;
    std::lock_guard<std::mutex> lock(mutex);
    if (last && lastPath == rulesPath && lastVersion == version) {
        const RulesCheck::Holds holds = last->Holding();
        if (holds == RulesCheck::Holds::Whole || (units && holds == RulesCheck::Holds::Units))
            return last;
    }
    std::shared_ptr<RulesCheck> check = TakeCheckAhead(rulesPath, version);
    if (!check) {
        check = std::make_shared<RulesCheck>();
        if (!check->Load(rulesPath, version)) {
            last.reset();
            return nullptr;
        }
    }
    lastPath = rulesPath;
    lastVersion = version;
    ReleaseLater(std::exchange(last, check));
    return last;
}

}  // namespace

void StartCheckAhead(const std::string& rulesPath, int version) {
    WaitForCheckAhead();
    Ahead& ahead = CheckAhead();
    ahead.path = rulesPath;
    ahead.version = version;
    ahead.check.reset();
    ahead.worker = std::thread([&ahead, rulesPath, version] {
        auto check = std::make_shared<RulesCheck>();
        if (check->LoadOnOwn(rulesPath, version)) ahead.check = std::move(check);
    });
}

void WaitForCheckAhead() {
    Ahead& ahead = CheckAhead();
    if (ahead.worker.joinable()) ahead.worker.join();
}

std::shared_ptr<const RulesCheck> CheckOf(const std::string& rulesPath, int version) {
    return CheckHolding(rulesPath, version, false);
}

std::vector<RulesFinding> CheckRules(const std::string& rulesPath, int version, bool* readable) {
    const auto check = CheckOf(rulesPath, version);
    if (readable) *readable = check != nullptr;
    return check ? check->Findings() : std::vector<RulesFinding>{};
}

Text UnitFindingsText(const std::string& rulesPath, int version, const Text& registry,
                      const Text& id, const TextTranslator& translate) {
    static const Text kFinding = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "%1=%2：%3")),
                      kBetween = Gbk(QT_TRANSLATE_NOOP("RulesCheck", "；"));
    const auto check = CheckHolding(rulesPath, version, true);
    if (!check || id.empty()) return {};
    const Text finding = TranslatedText(translate, kRulesCheckContext, kFinding);
    const Text between = TranslatedText(translate, kRulesCheckContext, kBetween);
    Text text;
    for (const RulesFinding& f : check->UnitFindings(registry, id)) {
        if (!text.empty()) text += between;
        text += FillPlaceholders(
            finding, {f.key, f.value, TranslatedText(translate, kRulesCheckContext, f.message)});
    }
    return text;
}

}  // namespace qm
