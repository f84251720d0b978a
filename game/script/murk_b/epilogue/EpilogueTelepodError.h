#pragma once
// The broken telepod (ending A): after the credits of the telepod, a face
// forms in the booth, one of the girls it should have carried, chosen at
// random among the rescued (only Kako while the teacher waits for her).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Quenmark::Murkhold {

class UserStatus;

class EpilogueTelepodError : public engine::Component {
public:
    engine::Ref<engine::SceneObject> goFade;         // black over the scene at its start
    engine::Ref<engine::SceneObject> goTelepodFace;  // animated: a trigger per face ("kako", "rson", ...)

    // The faces the booth can show for this record, as the face animation's
    // triggers: "kako" when Kako is rescued; then, unless the teacher waits
    // for Kako, every other rescued girl's.
    static std::vector<std::string> FaceKeys(const UserStatus& status);

    void Awake() override;
    void Start() override;
    void Validate(engine::BindContext& ctx) override;
    static void Reflect(engine::Binder& b);
};

}  // namespace Quenmark::Murkhold
