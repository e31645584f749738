// The small object model of the board and its effects: a game object with a position and up to
// two behaviour components (one updates it, one draws it), an animatable object with a transform
// and counters, and a movable object that travels towards a target at a speed growing every step.
//
// Game objects are values: copying one clones its components, so two objects never share one.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/graphics/vector_math.h"

inline SVector3 Board_Vector(float x, float y, float z)
{
    SVector3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

struct SObjectTransform {
    SVector3 position = Board_Vector(0.0f, 0.0f, 0.0f);
    SVector3 rotation = Board_Vector(0.0f, 0.0f, 0.0f);
    SVector3 scale = Board_Vector(1.0f, 1.0f, 1.0f);
};

class CQZAGameObject;

// The root of all components. A component is owned by exactly one game object.
class CQZAComponent {
public:
    virtual ~CQZAComponent() = default;
    // A new component of the same dynamic type and state, owned by the caller.
    virtual std::unique_ptr<CQZAComponent> Clone() const = 0;
};

class CQZAUpdateComponent : public CQZAComponent {
public:
    virtual void Update(CQZAGameObject& owner) = 0;
};

class CQZAGraphicsComponent : public CQZAComponent {
public:
    virtual void Draw(CQZAGameObject& owner) = 0;
};

// The key of a component's dynamic type; the null-pointer type stands for "no component".
using ComponentTypeKey = std::type_index;
inline ComponentTypeKey Board_NoComponentKey()
{
    return std::type_index(typeid(std::nullptr_t));
}

class CQZAGameObject {
public:
    explicit CQZAGameObject(const SVector3& position = Board_Vector(0.0f, 0.0f, 0.0f),
                            std::unique_ptr<CQZAUpdateComponent> update = nullptr,
                            std::unique_ptr<CQZAGraphicsComponent> graphics = nullptr);
    CQZAGameObject(const CQZAGameObject& other);
    // Copies the position and both type keys and clones the components; keeps its own active flag.
    CQZAGameObject& operator=(const CQZAGameObject& other);
    virtual ~CQZAGameObject();

    // Insertion never replaces: a component of a type already stored is destroyed, and the one
    // there stays (and serves from now on).
    virtual void SetUpdateComponent(std::unique_ptr<CQZAUpdateComponent> component);
    virtual void SetGraphicsComponent(std::unique_ptr<CQZAGraphicsComponent> component);
    virtual void Activate() { active = 1; }
    virtual void Deactivate() { active = 0; }
    virtual bool IsActive() const { return active != 0; }
    virtual SVector3 GetPosition() const { return position; }
    virtual void SetPosition(const SVector3& point) { position = point; }
    virtual void Update() = 0;
    virtual void Draw() = 0;

    // The component stored under the key of T, or null.
    template <class T>
    T* GetComponent() const
    {
        auto it = components.find(std::type_index(typeid(T)));
        return it == components.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    ComponentTypeKey GetUpdateComponentType() const { return updateComponentType; }
    ComponentTypeKey GetGraphicsComponentType() const { return graphicsComponentType; }
    size_t ComponentCount() const { return components.size(); }

protected:
    // Component dispatch: run the current update or graphics component with this object as owner.
    void RunUpdateComponent()
    {
        if (updateComponent)
            updateComponent->Update(*this);
    }
    void RunGraphicsComponent()
    {
        if (graphicsComponent)
            graphicsComponent->Draw(*this);
    }

    uint8_t active = 1;
    SVector3 position;

private:
    void CloneComponentsFrom(const CQZAGameObject& other);
    void Insert(ComponentTypeKey key, std::unique_ptr<CQZAComponent> component);
    // Looks the current components up again after the map or a type key changed.
    void FindCurrentComponents();

    std::unordered_map<ComponentTypeKey, std::unique_ptr<CQZAComponent>> components;
    ComponentTypeKey updateComponentType;
    ComponentTypeKey graphicsComponentType;
    // The components stored under the two keys (null for none): the dispatch runs every update,
    // so it does not hash the type's name each time.
    CQZAUpdateComponent* updateComponent = nullptr;
    CQZAGraphicsComponent* graphicsComponent = nullptr;
};

class CQZAGameObject_Animatable {
public:
    explicit CQZAGameObject_Animatable(const SVector3& position = Board_Vector(0.0f, 0.0f, 0.0f));
    virtual ~CQZAGameObject_Animatable() = default;
    virtual bool IsFinished() const { return finished != 0; }
    virtual SObjectTransform& GetTransform() { return transform; }
    virtual void Update() = 0;
    virtual void Draw() = 0;

protected:
    SObjectTransform transform;
    float elapsed = 0.0f;
    int32_t frame = 0;
    uint8_t finished = 0;
};

class CQZAGameObject_Movable {
public:
    CQZAGameObject_Movable();
    CQZAGameObject_Movable(const SVector3& start, const SVector3& target, float speed,
                           float acceleration);

    // One step towards the target: the speed grows by the acceleration, then the position moves
    // by the speed along the direction to the target. Nothing limits the step to the distance
    // left, so a fast object passes its target and turns back on the next step.
    virtual void Step();
    // True when the position lies strictly within the tolerance of the target on all three axes.
    virtual bool HasArrived(float tolerance) const;
    virtual ~CQZAGameObject_Movable() = default;
    virtual bool IsDone() const { return done != 0; }
    virtual void SetDone() { done = 1; }
    virtual void SetTag(int32_t value) { tag = value; }
    virtual SObjectTransform& GetTransform() { return transform; }
    virtual SVector3 GetTarget() const { return target; }
    virtual void SetTarget(const SVector3& point) { target = point; }
    virtual float GetSpeed() const { return speed; }
    virtual void SetSpeed(float value) { speed = value; }
    virtual float GetAcceleration() const { return acceleration; }
    virtual void SetAcceleration(float value) { acceleration = value; }
    virtual void Update() = 0;
    virtual void Draw() = 0;

    int32_t GetTag() const { return tag; }
    float GetDistance() const { return distance; }

protected:
    uint8_t done = 0;
    float elapsed = 0.0f;
    SObjectTransform transform;
    SVector3 start;
    SVector3 target;
    float distance = 0.0f;
    float speed = 0.0f;
    float acceleration = 0.0f;
    int32_t tag = 2;
};

// Moves `position` one step of `speed` towards `target` (no move when they are equal).
void Board_StepTowards(SVector3& position, const SVector3& target, float speed);
// Strictly within `tolerance` of `target` on each axis.
bool Board_IsWithin(const SVector3& position, const SVector3& target, float tolerance);
