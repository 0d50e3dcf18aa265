#include "GameClass/Config/StrengtheningConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<STStrength> kStrengthFields{
    {"lv", digits(&STStrength::lv)},
    {"cost", digits(&STStrength::cost)},
    {"goldWeight", digits(&STStrength::goldWeight)},
    {"silverWeight", digits(&STStrength::silverWeight)},
    {"copperWeight", digits(&STStrength::copperWeight)},
};

const Fields<STStrProperty> kStrPropertyFields{
    {"id", digits(&STStrProperty::id)},
    {"itemType", digits(&STStrProperty::itemType)},
    {"weigthType", digits(&STStrProperty::weigthType)},
    {"property11", digits(&STStrProperty::property11)},
    {"property12", digits(&STStrProperty::property12)},
    {"property21", digits(&STStrProperty::property21)},
    {"property22", digits(&STStrProperty::property22)},
    {"weight", digits(&STStrProperty::weight)},
};

const Fields<STSophistication> kSophisticationFields{
    {"lockCount", digits(&STSophistication::lockCount)},
    {"cost", digits(&STSophistication::cost)},
    {"material", digits(&STSophistication::material)},
};

const Fields<STAdvanced_t> kAdvancedFields{
    {"quality", digits(&STAdvanced_t::quality)},
    {"stoneCount", digits(&STAdvanced_t::stoneCount)},
    {"item", digits(&STAdvanced_t::item)},
    {"price", digits(&STAdvanced_t::price)},
    {"attrPercent", digits(&STAdvanced_t::attrPercent)},
};

const Fields<STTransfer> kTransferFields{
    {"lv", digits(&STTransfer::lv)},
    {"cost", digits(&STTransfer::cost)},
    {"percent1", digits(&STTransfer::percent1)},
    {"stoneCount", digits(&STTransfer::stoneCount)},
    {"percent2", digits(&STTransfer::percent2)},
};

const Fields<STSynthesis_t> kSynthesisFields{
    {"id", digits(&STSynthesis_t::id)},
    {"synthesisItemID", digits(&STSynthesis_t::synthesisItemID)},
    {"needItemID", digits(&STSynthesis_t::needItemID)},
    {"needNum", digits(&STSynthesis_t::needNum)},
    {"needGold", digits(&STSynthesis_t::needGold)},
};

}  // namespace

void StrengtheningConfig::readRecord(const Element& element) {
    if (isNamed(element, "STStrength")) {
        keepLast(strengths, &STStrength::lv, read(element, kStrengthFields));
    } else if (isNamed(element, "STStrProperty")) {
        keepLast(properties, &STStrProperty::id, read(element, kStrPropertyFields));
    } else if (isNamed(element, "STSophistication")) {
        keepLast(sophistications, &STSophistication::lockCount, read(element, kSophisticationFields));
    } else if (isNamed(element, "STAdvanced")) {
        keepLast(advanced, &STAdvanced_t::quality, read(element, kAdvancedFields));
    } else if (isNamed(element, "STTransfer")) {
        keepLast(transfers, &STTransfer::lv, read(element, kTransferFields));
    } else if (isNamed(element, "STSynthesis")) {
        keepLast(synthesis, &STSynthesis_t::synthesisItemID, read(element, kSynthesisFields));
    }
}

void StrengtheningConfig::finish() {
    propertyGroups.clear();
    for (const auto& [id, property] : properties) {
        propertyGroups[property.itemType][property.weigthType].push_back(&property);
    }
}
