// The framing in use.
#include "render/enquadramento.h"

enquadramento enquadramento_atual = {false, 1.0, 0.0, 0.0};
