// Fills in navigation (widgets/Navigation.h): the app is the one layer that
// knows every screen, so it registers each screen's factory at start-up.
#pragma once

void registerScreenFactories();
