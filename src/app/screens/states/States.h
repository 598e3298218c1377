#pragma once

// All sixteen screen states.
#include "app/screens/states/AccountStates.h"
#include "app/screens/states/CollectionStates.h"
#include "app/screens/states/HomeState.h"
#include "app/screens/states/IngameState.h"
#include "app/screens/states/PlayStates.h"
#include "app/screens/states/PrologueState.h"
#include "app/screens/states/WelcomeState.h"
