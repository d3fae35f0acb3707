#pragma once

#include <map>
#include <string>
#include <vector>

// What a user does on a page, as data, so that one walk can be played on two back ends.
struct UserAction {
    enum class Kind { Pick, Type, Click, Close };
    Kind kind = Kind::Click;
    int id = 0;
    int index = 0;         // Pick
    std::string text = {};  // Type: replaces the field's text
};

inline UserAction Pick(int id, int index) { return {UserAction::Kind::Pick, id, index}; }
inline UserAction Type(int id, std::string text) { return {UserAction::Kind::Type, id, 0, std::move(text)}; }
inline UserAction Click(int id) { return {UserAction::Kind::Click, id}; }
inline UserAction Close() { return {UserAction::Kind::Close}; }

// The user's part in a whole program walk: what to do on each visit of each page (by its
// template id); a page visited more often than it has plans for is closed. Actions on a
// control that is hidden or disabled, or a pick past a list's end, are passed over, as a
// user could not do them either.
struct WalkPlan {
    std::map<int, std::vector<std::vector<UserAction>>> visits;
};
