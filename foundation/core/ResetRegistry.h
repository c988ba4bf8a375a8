#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Puts the game's process-wide run state back as it was at process start, in one call. Every class
// that keeps mutable statics registers how to reset them in its own .cpp, right beside the statics,
// so a new static joins the reset where it is written. Tests reset between tests; the game never
// does (a run is one process). A singleton held as a weak eng::Ref needs no entry: the engine's
// reset destroys its object and the handle reads none. Statics defined inline in a header are
// defined in the owner's .cpp instead, so the registration is linked wherever they are used.
class ResetRegistry {
public:
    // Adds a reset; resets run in the order they were added. Answers its id for Remove.
    static int Add(std::string owner, std::function<void()> reset);
    static void Remove(int id);
    static void ResetAll();
    // Who registered, one name per registration, in order.
    static std::vector<std::string> Owners();

    // Registers a reset during static initialisation:
    //   const ResetRegistry::Entry resets{"Owner", [] { ... }};
    struct Entry {
        Entry(std::string owner, std::function<void()> reset) { Add(std::move(owner), std::move(reset)); }
    };

    // Registers statics to be put back to the values they hold when it is made. Defined after the
    // statics in the same file, that is their initial values, so the reset never drifts from them:
    //   const ResetRegistry::Keep kept{"Owner", Owner::a, Owner::b};
    // A registration that ends with the object holding it, for resets of objects that need not live
    // for the whole run (a definition slot made by a test). It can't be copied or moved: the reset
    // usually points at its holder.
    class Scoped {
    public:
        Scoped() = default;
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        ~Scoped() {
            if (id_) Remove(id_);
        }
        bool IsRegistered() const { return id_ != 0; }
        void Register(std::string owner, std::function<void()> reset) {
            if (!id_) id_ = Add(std::move(owner), std::move(reset));
        }

    private:
        int id_ = 0;
    };

    template <class... T>
    struct Keep {
        explicit Keep(std::string owner, T&... statics) {
            Add(std::move(owner), [&statics..., initial = std::tuple<T...>(statics...)] {
                std::apply([&](const T&... values) { ((statics = values), ...); }, initial);
            });
        }
    };
};
