#pragma once

// All sixteen screen states.
#include "core/screens/states/AccountStates.h"
#include "core/screens/states/CollectionStates.h"
#include "core/screens/states/HomeState.h"
#include "core/screens/states/IngameState.h"
#include "core/screens/states/PlayStates.h"
#include "core/screens/states/PrologueState.h"
#include "core/screens/states/WelcomeState.h"
