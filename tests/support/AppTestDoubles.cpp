#include "AppTestDoubles.h"
