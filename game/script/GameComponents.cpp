#include "GameComponents.h"

#include "engine/Reflect.h"

// Keep one line per class, grouped by folder, in the order of the folders.
void RegisterGameComponents(engine::ComponentRegistry& r) {
    (void)r;
}
