// Handler tables keyed by owner; an owner's entries go when the owner does.
#include "platform/menus/MenuHandlers.h"

#include <QHash>

namespace {

// Each owner has its handlers keyed by item name and at most one enabler.
struct OwnerEntry
{
    QHash<QString, MenuHandlers::Handler> handlers;
    std::function<void()> enabler;
};

QHash<const QObject*, OwnerEntry>& Owners()
{
    // Keyed by the owner's address; Find and FindEnabler accept const pointers because they only
    // look entries up.
    static QHash<const QObject*, OwnerEntry> owners;
    return owners;
}

OwnerEntry& EntryFor(QObject* owner)
{
    auto& owners = Owners();
    auto it = owners.find(owner);
    // The destroyed connection is made only when the entry is created, so each owner gets a single
    // one, and the whole entry goes when the owner does.
    if (it == owners.end()) {
        QObject::connect(owner, &QObject::destroyed, [owner] { Owners().remove(owner); });
        it = owners.insert(owner, OwnerEntry{});
    }
    return *it;
}

} // namespace

namespace MenuHandlers {

void Add(QObject* owner, const QString& itemName, Handler handler)
{
    // A null owner is ignored; QHash::insert replaces an earlier handler of the same name.
    if (owner)
        EntryFor(owner).handlers.insert(itemName, std::move(handler));
}

void Remove(QObject* owner, const QString& itemName)
{
    // Never creates an entry; an entry whose last handler is removed stays in the table until its
    // owner is destroyed.
    auto it = Owners().find(owner);
    if (it != Owners().end())
        it->handlers.remove(itemName);
}

Handler Find(const QObject* owner, const QString& itemName)
{
    auto it = Owners().constFind(owner);
    // constFind and value() never insert; a missing owner or name gives an empty Handler.
    return it == Owners().constEnd() ? Handler() : it->handlers.value(itemName);
}

void SetEnabler(QObject* owner, std::function<void()> enableMenuItems)
{
    // One enabler per owner; a later call replaces the earlier one.
    if (owner)
        EntryFor(owner).enabler = std::move(enableMenuItems);
}

std::function<void()> FindEnabler(const QObject* owner)
{
    auto it = Owners().constFind(owner);
    return it == Owners().constEnd() ? std::function<void()>() : it->enabler;
}

} // namespace MenuHandlers
