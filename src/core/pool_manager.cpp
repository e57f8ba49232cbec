/*
 * Hands out pooled pieces by type and makes a new one only when none is free. Start filters the
 * configured objects into the list of valid ones that GetInstanceOf serves from, and a shelf per
 * type holds the pieces made so far. A piece counts as free while its object is inactive, so
 * deactivating it is enough to make it available again.
 */
#include "core/pool_manager.h"

#include <algorithm>

#include "engine/base/enum_name.h"
#include "engine/base/log.h"

bool PoolObject::IsNotValid() const {
    return !source.build || !engine::World::Instance().Carries<Poolable>(source);
}

void PoolManager::Start() {
    for (const PoolObject& entry : objects) {
        // Guarded one by one, so that an entry whose check fails does not keep the later ones out.
        engine::RunGuarded([&] {
            if (!entry.IsNotValid()) {
                _validList.push_back(entry);
            }
        });
    }
}

Poolable* PoolManager::GetInstanceOf(PoolInstanceType instanceType, bool& success) {
    // The first valid entry of a type wins; a second one with the same type has no effect.
    const auto entry = std::ranges::find(_validList, instanceType, &PoolObject::instanceType);
    success = entry != _validList.end();
    if (!success) {
        return nullptr;
    }

    Shelf& shelf = ShelfOf(instanceType);
    for (const engine::Ref<Poolable>& piece : shelf.pieces) {
        if (!piece->Owner().Active()) {
            piece->Owner().SetActive(true);
            return piece.Get();
        }
    }

    engine::GameObject& object = engine::World::Instance().Instantiate(entry->source, shelf.holder.Get());
    // The number is the count of pieces already on the shelf: a source named "Tap" gives "Tap(0)",
    // then "Tap(1)".
    object.SetName(fmt::format("{}({})", entry->source.name, shelf.pieces.size()));
    auto& piece = object.GetComponent<Poolable>();
    piece.SetOriginalHolder(*shelf.holder);
    shelf.pieces.emplace_back(piece);
    return &piece;
}

void PoolManager::ClearAll() {
    for (const Shelf& shelf : _pool) {
        for (const engine::Ref<Poolable>& piece : shelf.pieces) {
            piece->UnPool();
        }
    }
}

void PoolManager::SpawnVFX(PoolInstanceType instanceType, glm::vec2 position) {
    // A type without a valid entry gives null, and then nothing is spawned.
    if (const Poolable* effect = GetInstanceOf(instanceType)) {
        effect->Owner().SetPosition(position);
    }
}

std::vector<Poolable*> PoolManager::GetActiveListOf(PoolInstanceType instanceType) const {
    std::vector<Poolable*> active;
    if (const auto shelf = std::ranges::find(_pool, instanceType, &Shelf::instanceType);
        shelf != _pool.end()) {
        for (const engine::Ref<Poolable>& piece : shelf->pieces) {
            if (piece->Owner().Active()) {
                active.push_back(piece.Get());
            }
        }
    }
    return active;
}

// A shelf is made at the first request for its type, with a child object named after the type to
// hold the pieces.
PoolManager::Shelf& PoolManager::ShelfOf(PoolInstanceType instanceType) {
    const auto shelf = std::ranges::find(_pool, instanceType, &Shelf::instanceType);
    if (shelf != _pool.end()) {
        return *shelf;
    }
    return _pool.emplace_back(Shelf{instanceType, Owner().AddChild(engine::EnumName(instanceType))});
}
