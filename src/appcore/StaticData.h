// Constant texts and process-wide objects that exist before main starts and after it returns.
#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <array>

namespace statics
{
// Configuration file: element names, attribute names and values.
inline constexpr const char* kElemRoot = "root";
inline constexpr const char* kElemDatabase = "database";
inline constexpr const char* kElemConfigurationWizard = "configurationWizard";
inline constexpr const char* kElemShowTimer = "showTimer";
inline constexpr const char* kElemShowAutoupdater = "showAutoupdater";
inline constexpr const char* kAttrPath = "path";
inline constexpr const char* kAttrShowAtStartup = "showAtStartup";
inline constexpr const char* kValueTrue = "true";
inline constexpr const char* kValueFalse = "false";

// Display format of dates in table editors.
inline constexpr const char* kDateDisplayFormat = "MM/dd/yyyy";
// The entry that starts a new report configuration.
inline constexpr const char* kNewReportConfiguration = "--new configuration--";

inline constexpr const char* kReportIconFolder = ":TW_V21/Resources/";
inline constexpr const char* kReportIconAscending = ":TW_V21/Resources/ascending.png";
inline constexpr const char* kReportIconDescending = ":TW_V21/Resources/descending.png";
inline constexpr const char* kReportIconDelete = ":TW_V21/Resources/delete.png";
inline constexpr const char* kReportIconCheckmark = ":TW_V21/Resources/checkmark.png";

inline constexpr const char* kStretchPlaneMaterial = "StretchPlaneTransparentMaterial";
inline constexpr const char* kDimensionOverlayType = "DimensionOverlay";
inline constexpr const char* kTextAreaExOverlayType = "TextAreaEx";

// Element names, attribute names and values of the report settings file, in their fixed order.
inline constexpr std::array<const char*, 41> kReportSettingsKeys = {
    "reporting",  "parts_list",  "purchase_list",  "images",         "optimized_layouts",
    "configuration", "fields",   "field",          "order_by",       "where_clause",
    "preview_options", "font",   "page_markers",   "page_parameters", "views",
    "view",       "number_of_columns", "number_of_rows", "save_path", "name",
    "order",      "asc",         "desc",           "value",          "face",
    "color",      "bold",        "italic",         "underline",      "size",
    "orientation", "Landscape",  "Portrait",       "back",           "top",
    "left",       "right",       "front",          "bottom",         "header",
    "footer"};

// View types by index, and the four neighbours each view type names.
inline constexpr int kViewTypeCount = 10;
inline constexpr std::array<const char*, kViewTypeCount> kViewTypeNames = {
    "None", "Perspective", "Back", "Front", "Top", "Bottom", "Left", "Right", "Image", "YafaRay"};
inline constexpr std::array<std::array<const char*, 4>, kViewTypeCount> kViewNeighbours = {{
    {"None", "None", "None", "None"},
    {"None", "None", "None", "None"},
    {"Top", "Left", "Bottom", "Right"},
    {"Top", "Right", "Bottom", "Left"},
    {"Back", "Right", "Front", "Left"},
    {"Front", "Right", "Back", "Left"},
    {"Top", "Front", "Bottom", "Back"},
    {"Top", "Back", "Bottom", "Front"},
    {"None", "None", "None", "None"},
    {"None", "None", "None", "None"},
}};

// The epoch of the project time tracker: 2000-01-01 00:00:00.000 local time.
const QDateTime& timeEpoch();
// Locks taken around the first creation of the report icons and of the report settings.
QMutex& reportIconsMutex();
QMutex& reportSettingsMutex();
} // namespace statics
