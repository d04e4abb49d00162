#include "setup/rows/rows_by_key.h"
