#include "services/widgets/DestroyAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

void DestroyAnimation::OnStateEnter(engine::Animator& animator,
                                    const engine::AnimatorStateInfo& state, int /*layerIndex*/) {
    engine::Ref<engine::GameObject> target(animator.gameObject());
    // A delayed call on the animator runs whether or not it is still animating.
    animator.Invoke("DestroyAnimation", state.length, [target] {
        if (engine::GameObject* object = target.get()) engine::Object::Destroy(object);
    });
}
