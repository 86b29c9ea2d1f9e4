#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PXMBaseDTO;

// A record's properties copied into a dictionary and back, by the record's own
// field list (its describeFields()).

// The record's property names, in the order its fields are declared. A record
// derived from another lists its parent's names first.
std::vector<std::string> propertyNames(const PXMBaseDTO& record);
// For each of names that is a property holding an object, the name and its
// value, in the order of names; an absent value is "". Unknown names, and
// plain numbers and flags, are left out.
nlohmann::ordered_json propertiesAndValuesDictionary(const PXMBaseDTO& object, const std::vector<std::string>& names);
// The same for every property of the record.
nlohmann::ordered_json zt_dataDictionary(const PXMBaseDTO& record);
// The setter's name for a property: "userId" gives "setUserId:".
std::string getSetterSelWithAttibuteName(std::string_view name);
// Sets the object's properties named by the dictionary's keys (null clears,
// other values are read as the record reads its JSON; unknown names are
// skipped) on the main thread: at once when called there, otherwise queued
// to it without waiting. The queued work keeps the object alive.
void setAttributes(const nlohmann::ordered_json& dictionary, const std::shared_ptr<PXMBaseDTO>& object);
// The same with the record as the object.
void zt_setDataDictionary(const std::shared_ptr<PXMBaseDTO>& record, const nlohmann::ordered_json& dictionary);
