#pragma once

class PXMResponseResult;

// The end of every sign-in by the app's own requests: a successful answer's
// data holds the session "token", which goes to the session (over another
// user's session, as a change of user). True when the
// user is now signed in by it; false for a failed answer, or a success
// without a usable token (no text, or an empty one), which signs nobody in.
bool signInWithAnswer(const PXMResponseResult& result);
