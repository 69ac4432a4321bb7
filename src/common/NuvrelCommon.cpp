#include "common/Namespace.h"
