/*
 * Sets the calls by which TrackingManager drives its back-ends: Init first, then screens, events,
 * user properties, level operations and the collecting switch. Texts come as views, so a back-end
 * that keeps one after the call returns must copy it. No call returns a result, so the caller gets
 * no word of whether anything was sent.
 */
#pragma once
#include <string_view>

namespace Tamsort::Tracking {

// One analytics back-end. The facade hands every call on unchanged; each back-end maps it onto its service.
class ITracker {
public:
    // TrackingManager holds its back-ends as unique_ptr to ITracker, so clearing that list deletes
    // them through this base.
    virtual ~ITracker() = default;

    virtual void Init() = 0;
    virtual void TrackScreen(std::string_view screen) = 0;
    // The overloads differ in the number and type of their values; an int arrives as a number, not
    // as text. A class that overrides just some of them hides the others from calls made through
    // its own type.
    virtual void TrackEvent(std::string_view _eventName) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName, std::string_view _paramValue) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName, int _paramValue) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                            std::string_view _paramName2, std::string_view _paramValue2) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                            std::string_view _paramName2, int _paramValue2) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName1, int _paramValue1,
                            std::string_view _paramName2, int _paramValue2) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                            std::string_view _paramName2, std::string_view _paramValue2, std::string_view _paramName3,
                            std::string_view _paramValue3) = 0;
    virtual void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                            std::string_view _paramName2, std::string_view _paramValue2, std::string_view _paramName3,
                            int _paramValue3) = 0;
    virtual void TrackUserProperty(std::string_view _propertyName, std::string_view _propertyValue) = 0;
    virtual void SetCollectDataEnabled(bool isEnabled) = 0;
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

}  // namespace Tamsort::Tracking
