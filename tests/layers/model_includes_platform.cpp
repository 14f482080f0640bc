// Builds: the model stands on the platform.
#include "platform/text_file.h"
#include "model/draw_history.h"

int layerProbeAllowed() { return 0; }
