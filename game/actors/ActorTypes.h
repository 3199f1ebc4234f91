#pragma once

// Registers the actors' components ("ActorBTObjectHolderBasic",
// "ActorFollowNode", "BDAnimationEventProxy"), the state behaviour
// "AnimationStateEventProxy", the clip-event method "OnReceiveAnimationEvent"
// and the tree tasks, under their class names. Needs the engine's tree and
// animation types registered first. Safe to call more than once.
void RegisterActorTypes();
