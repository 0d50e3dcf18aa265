/// What the stage map and the stage popup both show of a copy.
#pragma once

#include <string>

#include "engine/scene/Node.h"

struct Copy_t;

/// The chapter's numeral from the string table; empty past the seventh.
std::string chapterNumberText(int chapterId);

/// Fills a node made from the layout template "stageCard" with the copy's picture and the first four
/// characters of its name.
void fillStageCard(engine::Node* card, const Copy_t& copy, engine::Color nameColor);
