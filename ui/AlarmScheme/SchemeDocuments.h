#pragma once
// Carries a scheme record to and from its two documents: the scheme document
// (rules, link text, metadata) and its alarm configuration.
#include "components/AlarmAnalyse/AlarmConfig.h"
#include "components/AlarmAnalyse/AlarmSchemeData.h"
#include "ui/AlarmScheme/AlarmScheme_t.h"

namespace Wyn {

class IDeviceInfoComponent;

// Divide, levels, sound mode, flags, sound table and time sections.
void ApplySchemeConfig(const AlarmConfig& config, AlarmScheme_t& scheme);
// Scheme id, template, name and description of the first metadata; false without one.
bool ApplySchemeMetadata(const AlarmSchemeData& data, AlarmScheme_t& scheme);
// Replaces the sources by the document's rules with their links; a rule
// without alarm type or device, or whose device, channel or alarm input
// the organisation does not resolve, is left out. Without deviceInfo the
// sources keep empty names.
void LoadSchemeSources(const AlarmSchemeData& data, const AlarmConfig& config, IDeviceInfoComponent* deviceInfo,
                       AlarmScheme_t& scheme);
// Fills data with one rule per source (rule ids 0, 1, ...), the printed
// configuration as the link text and the metadata carrying metadataTemplateId.
// 0, or 5 when the configuration could not be printed.
int BuildSchemeDocuments(const AlarmScheme_t& scheme, int32_t metadataTemplateId, AlarmSchemeData& data);
// The configuration of the record as BuildSchemeDocuments writes it.
void BuildSchemeConfig(const AlarmScheme_t& scheme, AlarmConfig& config);

} // namespace Wyn
