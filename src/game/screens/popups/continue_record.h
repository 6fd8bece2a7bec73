#pragma once

#include <string>

#include "game/analytics/events/continue_failed_tracking_param.h"

/// The record of a level that stops now, as far as it is known before the player has chosen.
RozovezEver::ContinueFailedTrackingParam MakeContinueRecord(RozovezEver::FailReason reason,
                                                            RozovezEver::ContinueGameType type,
                                                            int retryCount);

/// A price as a button shows it: the number and the coin.
std::string PriceText(int price);
