#include "frame/prelude.h"
