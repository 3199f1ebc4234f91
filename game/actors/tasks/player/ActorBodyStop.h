#pragma once

class ActorBTObjectHolderBasic;

// Takes the horizontal speed off a body whose walking was switched off.
void StopBody(ActorBTObjectHolderBasic& holder);
