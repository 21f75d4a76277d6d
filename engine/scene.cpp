/*
 * Moves a scene's actions through time in slices that end at step boundaries, beginning due steps
 * between them.
 */
#include "engine/scene.h"

#include <algorithm>

namespace lexipond {

void Scene::Advance(Duration time) {
    BeginDueSteps();
    while (time > 0s && !retired) {
        const std::vector<RunningAction*> running = RunningActions();
        Duration slice = time;
        for (const RunningAction* action : running) {
            // With 5 s left and steps due in 2 s and 3 s, all actions elapse 2 s first.
            slice = std::min(slice, action->TimeToNextStep());
        }
        for (RunningAction* action : running) {
            action->Elapse(slice);
        }
        time -= slice;
        BeginDueSteps();
    }
}

void Scene::Retire() {
    // Set by a call-back during `Advance`, this drops the time left.
    retired = true;
    touches.ForgetAll();
}

std::vector<RunningAction*> Scene::RunningActions() {
    std::vector<RunningAction*> running;
    layer->SweepAndCollect(running);
    return running;
}

// A call-back may start actions, whose first steps are then due too.
void Scene::BeginDueSteps() {
    for (bool again = true; again;) {
        again = false;
        for (RunningAction* action : RunningActions()) {
            // Not `||`, which would skip the other actions once one returned true.
            again |= action->BeginDueSteps();
        }
    }
}

}  // namespace lexipond
