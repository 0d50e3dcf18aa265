/// How the economy shows a gain. Everything here waits until the gain is committed.
#pragma once

#include <functional>
#include <string>

class HubView;

void announceGain(std::string text, int color);
/// Does nothing outside the hub.
void showInHub(std::function<void(HubView&)> show);
/// As `showInHub`, after giving the lesson about gains its turn.
void flyGainInHub(std::function<void(HubView&)> fly);
