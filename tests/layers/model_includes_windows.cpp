// Must not build: the windows stand on the model, not the other way round.
#include "model/draw_history.h"
#include "windows/program.h"

int layerProbeAgainstTheGrain() { return 0; }
