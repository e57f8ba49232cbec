#pragma once

#include <list>
#include <vector>

#include "core/pool_instance_type.h"
#include "core/poolable.h"
#include "core/scene_singleton.h"
#include "engine/scene/template.h"

/// How the pieces of one pool key are made.
struct PoolObject {
    PoolInstanceType instanceType{};
    engine::Template source;

    /// True when there is no template, or what it builds carries no `Poolable`.
    bool IsNotValid() const;
};

/// Makes the pieces of levels on demand and reuses them from level to level.
class PoolManager : public Tornivo::Utilities::Singleton<PoolManager> {
public:
    /// Read once, at the start. Of two valid entries for one key the first is used. One whose builder fails
    /// is logged and left out.
    std::vector<PoolObject> objects;

    /// The key's first inactive piece, activated but neither moved nor reset, or else a new one.
    /// For a key without a valid template `success` is false and the answer is null.
    Poolable* GetInstanceOf(PoolInstanceType instanceType, bool& success);

    /// The same as a `T`; null, with `success` true, when the piece is of another class.
    template <class T>
    T* GetInstanceOf(PoolInstanceType instanceType, bool& success) {
        return dynamic_cast<T*>(GetInstanceOf(instanceType, success));
    }

    /// For a caller to whom a missing piece is a missing piece, whatever the reason.
    template <class T = Poolable>
    T* GetInstanceOf(PoolInstanceType instanceType) {
        bool success = false;
        return GetInstanceOf<T>(instanceType, success);
    }

    /// Returns every piece to the pool.
    void ClearAll();

    /// Takes a piece, if the key has any, and puts it at a world position.
    void SpawnVFX(PoolInstanceType instanceType, glm::vec2 position = {0, 0});

    /// The key's pieces that are in play, oldest first.
    std::vector<Poolable*> GetActiveListOf(PoolInstanceType instanceType) const;

private:
    /// Every piece ever made for one key, oldest first, and the object they rest under. It and the shelves
    /// are lists, since a piece's callback may take another piece.
    struct Shelf {
        PoolInstanceType instanceType{};
        engine::Ref<engine::GameObject> holder;
        std::list<engine::Ref<Poolable>> pieces;
    };

    void Start() override;
    Shelf& ShelfOf(PoolInstanceType instanceType);

    std::vector<PoolObject> _validList;
    std::list<Shelf> _pool; ///< In the order of first requests.
};
