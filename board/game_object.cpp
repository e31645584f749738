#include "board/game_object.h"

#include <cmath>

CQZAGameObject::CQZAGameObject(const SVector3& position,
                               std::unique_ptr<CQZAUpdateComponent> update,
                               std::unique_ptr<CQZAGraphicsComponent> graphics)
    : m_Position(position),
      m_UpdateComponentType(Board_NoComponentKey()),
      m_GraphicsComponentType(Board_NoComponentKey())
{
    if (update) {
        CQZAUpdateComponent& ref = *update;
        m_UpdateComponentType = std::type_index(typeid(ref));
        Insert(m_UpdateComponentType, std::move(update));
    }
    if (graphics) {
        CQZAGraphicsComponent& ref = *graphics;
        m_GraphicsComponentType = std::type_index(typeid(ref));
        Insert(m_GraphicsComponentType, std::move(graphics));
    }
}

CQZAGameObject::CQZAGameObject(const CQZAGameObject& other)
    : m_Active(other.m_Active),
      m_Position(other.m_Position),
      m_UpdateComponentType(other.m_UpdateComponentType),
      m_GraphicsComponentType(other.m_GraphicsComponentType)
{
    CloneComponentsFrom(other);
}

CQZAGameObject& CQZAGameObject::operator=(const CQZAGameObject& other)
{
    if (this == &other)
        return *this;
    m_Position = other.m_Position;
    m_UpdateComponentType = other.m_UpdateComponentType;
    m_GraphicsComponentType = other.m_GraphicsComponentType;
    m_Components.clear();
    CloneComponentsFrom(other);
    return *this;
}

CQZAGameObject::~CQZAGameObject() = default;

void CQZAGameObject::CloneComponentsFrom(const CQZAGameObject& other)
{
    for (const auto& [key, component] : other.m_Components)
        m_Components.emplace(key, component ? component->Clone() : nullptr);
}

void CQZAGameObject::Insert(ComponentTypeKey key, std::unique_ptr<CQZAComponent> component)
{
    // emplace keeps the entry already there; the new component dies with the temporary.
    m_Components.emplace(key, std::move(component));
}

void CQZAGameObject::SetUpdateComponent(std::unique_ptr<CQZAUpdateComponent> component)
{
    if (!component)
        return;
    CQZAUpdateComponent& ref = *component;
    m_UpdateComponentType = std::type_index(typeid(ref));
    Insert(m_UpdateComponentType, std::move(component));
}

void CQZAGameObject::SetGraphicsComponent(std::unique_ptr<CQZAGraphicsComponent> component)
{
    if (!component)
        return;
    CQZAGraphicsComponent& ref = *component;
    m_GraphicsComponentType = std::type_index(typeid(ref));
    Insert(m_GraphicsComponentType, std::move(component));
}

void CQZAGameObject::RunUpdateComponent()
{
    if (m_UpdateComponentType == Board_NoComponentKey())
        return;
    auto it = m_Components.find(m_UpdateComponentType);
    if (it == m_Components.end() || !it->second)
        return;
    static_cast<CQZAUpdateComponent*>(it->second.get())->Update(*this);
}

void CQZAGameObject::RunGraphicsComponent()
{
    if (m_GraphicsComponentType == Board_NoComponentKey())
        return;
    auto it = m_Components.find(m_GraphicsComponentType);
    if (it == m_Components.end() || !it->second)
        return;
    static_cast<CQZAGraphicsComponent*>(it->second.get())->Draw(*this);
}

CQZAGameObject_Animatable::CQZAGameObject_Animatable(const SVector3& position)
{
    m_Transform.position = position;
}

CQZAGameObject_Movable::CQZAGameObject_Movable()
    : m_Start(Board_Vector(0.0f, 0.0f, 0.0f)), m_Target(Board_Vector(0.0f, 0.0f, 0.0f))
{
}

CQZAGameObject_Movable::CQZAGameObject_Movable(const SVector3& start, const SVector3& target,
                                               float speed, float acceleration)
    : m_Start(start), m_Target(target), m_Speed(speed), m_Acceleration(acceleration)
{
    float dx = target.x - start.x;
    float dy = target.y - start.y;
    float dz = target.z - start.z;
    m_Distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    m_Transform.position = start;
}

void Board_StepTowards(SVector3& position, const SVector3& target, float speed)
{
    float dx = target.x - position.x;
    float dy = target.y - position.y;
    float dz = target.z - position.z;
    float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(length > 0.0f))
        return;
    position.x += dx / length * speed;
    position.y += dy / length * speed;
    position.z += dz / length * speed;
}

bool Board_IsWithin(const SVector3& position, const SVector3& target, float tolerance)
{
    return target.x - tolerance < position.x && position.x < target.x + tolerance &&
           target.y - tolerance < position.y && position.y < target.y + tolerance &&
           target.z - tolerance < position.z && position.z < target.z + tolerance;
}

void CQZAGameObject_Movable::Step()
{
    m_Speed += m_Acceleration;
    Board_StepTowards(m_Transform.position, m_Target, m_Speed);
}

bool CQZAGameObject_Movable::HasArrived(float tolerance) const
{
    return Board_IsWithin(m_Transform.position, m_Target, tolerance);
}
