#pragma once
// The snapshot bridge lives with the snapshot manager.
#include "ui/localres/QSnapPicListener.h"
