#pragma once
// A dial of a telepod booth. Each tap turns it on by one, from 4 back round
// to 0; the left and the right dial's readings (with the markers set in the
// underground panel room) choose where the booth sends the player.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/SpriteRenderer.h"

namespace Quenmark::Murkhold {

class TelepodIndicator : public engine::Component {
public:
    static constexpr int READING_COUNT = 5;
    static constexpr int DIAL_LEFT = 0;
    static constexpr int DIAL_RIGHT = 1;

    // The dial's face for each reading, 0 to 4.
    std::vector<engine::SpriteRef> spIndicators;
    engine::Ref<engine::SpriteRenderer> srIndicator;
    // Which dial this is: DIAL_LEFT or DIAL_RIGHT.
    int nLR = DIAL_LEFT;

    // Turns the dial on by one.
    void OnClickTelepodWay();

    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);

private:
    int& Reading() const;
    void ShowReading(int reading);
};

}  // namespace Quenmark::Murkhold
