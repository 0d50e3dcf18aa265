/// What the save's stores share: one instance each, loaded on first use and read again after a rollback.
#pragma once

#include <memory>
#include <string>

class StoreBase {
public:
    virtual ~StoreBase();
    StoreBase(const StoreBase&) = delete;
    StoreBase& operator=(const StoreBase&) = delete;

    /// Creates the store's tables if need be and loads them. Records that stay keep their addresses.
    virtual bool getData() = 0;

protected:
    StoreBase() = default;

    virtual bool init() { return getData(); }
    /// Replaces memory by what the save holds, writing nothing.
    virtual bool reread() = 0;

    /// Loads the store, or ends the game with a message if the save is unusable.
    void start(void (*purge)());
    /// The user store owns the connection, so it comes before every other.
    static void openSave();
    static std::string savePath();
};

class UserDBData;

template <class Derived>
class Store : public StoreBase {
public:
    static Derived* sharedInstance() {
        if constexpr (!std::is_same_v<Derived, UserDBData>) {
            if (!pSharedInstance) openSave();
        }
        if (!pSharedInstance) {
            pSharedInstance = std::make_unique<Derived>();
            pSharedInstance->start(&purgeInstance);
        }
        return pSharedInstance.get();
    }

    static void purgeInstance() { pSharedInstance.reset(); }

private:
    static inline std::unique_ptr<Derived> pSharedInstance;
};
