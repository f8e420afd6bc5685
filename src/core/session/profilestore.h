#pragma once

class Session;

// The profile and the failing limit in the per-user settings store (application "Quilly", group "User").
namespace ProfileStore {

// Reads "school", "fail limit", "teacher", "grade level" and "subject", in that order. A missing key
// reads as empty text.
void read(Session& session);

// Writes "fail limit", "school", "teacher", "grade level" and "subject", in that order, all as text;
// a key that already holds its value is not written again, and an unchanged profile leaves the file as it is.
void write(const Session& session);

} // namespace ProfileStore
