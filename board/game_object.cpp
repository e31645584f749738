/*
 * Implements component storage and copying for game objects, and straight-line travel for movable
 * ones. An object owns its components in a map keyed by dynamic type; two keys name the current
 * update and graphics components, and two plain pointers cache them for dispatch. Whatever changes
 * the map or a key must end with FindCurrentComponents, or the pointers go stale. Movement rests
 * on two free functions, one stepping a position and one testing arrival.
 */
#include "board/game_object.h"

#include <cmath>

CQZAGameObject::CQZAGameObject(const SVector3& position,
                               std::unique_ptr<CQZAUpdateComponent> update,
                               std::unique_ptr<CQZAGraphicsComponent> graphics)
    : position(position),
      updateComponentType(Board_NoComponentKey()),
      graphicsComponentType(Board_NoComponentKey())
{
    if (update) {
        // typeid on the reference yields the dynamic type, not the base class. It must be read
        // before the move empties the pointer.
        CQZAUpdateComponent& ref = *update;
        updateComponentType = std::type_index(typeid(ref));
        Insert(updateComponentType, std::move(update));
    }
    if (graphics) {
        CQZAGraphicsComponent& ref = *graphics;
        graphicsComponentType = std::type_index(typeid(ref));
        Insert(graphicsComponentType, std::move(graphics));
    }
    FindCurrentComponents();
}

// The cached pointers are not copied, since they would point into the other object's map; they are
// looked up among the clones instead.
CQZAGameObject::CQZAGameObject(const CQZAGameObject& other)
    : active(other.active),
      position(other.position),
      updateComponentType(other.updateComponentType),
      graphicsComponentType(other.graphicsComponentType)
{
    CloneComponentsFrom(other);
    FindCurrentComponents();
}

CQZAGameObject& CQZAGameObject::operator=(const CQZAGameObject& other)
{
    // Without this check, clear() below would destroy the very components about to be cloned.
    if (this == &other)
        return *this;
    position = other.position;
    updateComponentType = other.updateComponentType;
    graphicsComponentType = other.graphicsComponentType;
    components.clear();
    CloneComponentsFrom(other);
    FindCurrentComponents();
    return *this;
}

CQZAGameObject::~CQZAGameObject() = default;

void CQZAGameObject::CloneComponentsFrom(const CQZAGameObject& other)
{
    for (const auto& [key, component] : other.components)
        components.emplace(key, component ? component->Clone() : nullptr);
}

void CQZAGameObject::Insert(ComponentTypeKey key, std::unique_ptr<CQZAComponent> component)
{
    // emplace keeps the entry already there; the new component dies with the temporary.
    components.emplace(key, std::move(component));
}

// Gives null for the no-component key and for a key without an entry, and dispatch then does
// nothing.
void CQZAGameObject::FindCurrentComponents()
{
    auto find = [this](ComponentTypeKey key) -> CQZAComponent* {
        if (key == Board_NoComponentKey())
            return nullptr;
        auto it = components.find(key);
        return it == components.end() ? nullptr : it->second.get();
    };
    // Each key is the dynamic type of a component of its kind, so the entry under it is one.
    updateComponent = static_cast<CQZAUpdateComponent*>(find(updateComponentType));
    graphicsComponent = static_cast<CQZAGraphicsComponent*>(find(graphicsComponentType));
}

// Null is ignored and the current component stays. Components of other types remain in the map:
// after setting an A, a B and another A, the first A serves again with its state, and the map
// holds two.
void CQZAGameObject::SetUpdateComponent(std::unique_ptr<CQZAUpdateComponent> component)
{
    if (!component)
        return;
    CQZAUpdateComponent& ref = *component;
    updateComponentType = std::type_index(typeid(ref));
    Insert(updateComponentType, std::move(component));
    FindCurrentComponents();
}

void CQZAGameObject::SetGraphicsComponent(std::unique_ptr<CQZAGraphicsComponent> component)
{
    if (!component)
        return;
    CQZAGraphicsComponent& ref = *component;
    graphicsComponentType = std::type_index(typeid(ref));
    Insert(graphicsComponentType, std::move(component));
    FindCurrentComponents();
}

CQZAGameObject_Animatable::CQZAGameObject_Animatable(const SVector3& position)
{
    transform.position = position;
}

CQZAGameObject_Movable::CQZAGameObject_Movable()
    : start(Board_Vector(0.0f, 0.0f, 0.0f)), target(Board_Vector(0.0f, 0.0f, 0.0f))
{
}

// distance is the full length of the path, taken once here; a later SetTarget does not change it.
CQZAGameObject_Movable::CQZAGameObject_Movable(const SVector3& start, const SVector3& target,
                                               float speed, float acceleration)
    : start(start), target(target), speed(speed), acceleration(acceleration)
{
    float dx = target.x - start.x;
    float dy = target.y - start.y;
    float dz = target.z - start.z;
    distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    transform.position = start;
}

void Board_StepTowards(SVector3& position, const SVector3& target, float speed)
{
    float dx = target.x - position.x;
    float dy = target.y - position.y;
    float dz = target.z - position.z;
    float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Avoids dividing by zero at the target; written as a negation, it also stops on a NaN length.
    if (!(length > 0.0f))
        return;
    // From (0, 0, 0) to (3, 4, 0) the length is 5, so a speed of 10 lands on (6, 8, 0), beyond the
    // target.
    position.x += dx / length * speed;
    position.y += dy / length * speed;
    position.z += dz / length * speed;
}

// Tests a box, not a sphere. Being strict, it is false for a tolerance of 0 even exactly on the
// target.
bool Board_IsWithin(const SVector3& position, const SVector3& target, float tolerance)
{
    return target.x - tolerance < position.x && position.x < target.x + tolerance &&
           target.y - tolerance < position.y && position.y < target.y + tolerance &&
           target.z - tolerance < position.z && position.z < target.z + tolerance;
}

void CQZAGameObject_Movable::Step()
{
    // Raised before the move, so an object with speed 0 and acceleration 0.5 already covers 0.5 in
    // its first step.
    speed += acceleration;
    Board_StepTowards(transform.position, target, speed);
}

bool CQZAGameObject_Movable::HasArrived(float tolerance) const
{
    return Board_IsWithin(transform.position, target, tolerance);
}
