#pragma once

class Session;

// The profile and the failing limit in the per-user settings store (application "Quilly", group "User").
namespace ProfileStore {

// Reads "school", "fail limit", "teacher", "grade level" and "subject", in that order. A missing key
// reads as empty text.
void read(Session& session);

// Writes "fail limit", "school", "teacher", "grade level" and "subject", in that order, all as text.
void write(const Session& session);

} // namespace ProfileStore
