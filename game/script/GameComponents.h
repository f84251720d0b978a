#pragma once
// The game's component classes, in one explicit list (GameComponents.cpp): a
// template can name exactly these and the engine's own.
namespace engine {
class ComponentRegistry;
}

void RegisterGameComponents(engine::ComponentRegistry& registry);
