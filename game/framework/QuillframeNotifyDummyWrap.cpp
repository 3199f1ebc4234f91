/*
 * Overrides registering, removing and both kinds of broadcast with empty bodies, so a caller
 * holding the base reference needs no quit check of its own. Nothing is stored or queued: a
 * handler passed in is not kept, and a LaterBroadcast leaves nothing to deliver.
 */
#include "game/framework/QuillframeNotifyDummyWrap.h"

void QuillframeNotifyDummyWrap::AddListener(std::string_view, const QFNotificationCallback&) {}
void QuillframeNotifyDummyWrap::RemoveListener(std::string_view, const QFNotificationCallback&) {}

void QuillframeNotifyDummyWrap::Broadcast(std::string_view) {}
void QuillframeNotifyDummyWrap::Broadcast(std::string_view, const Arg&) {}
void QuillframeNotifyDummyWrap::Broadcast(std::string_view, const Arg&, const Arg&) {}
void QuillframeNotifyDummyWrap::Broadcast(std::string_view, const Arg&, const Arg&, const Arg&) {}

void QuillframeNotifyDummyWrap::LaterBroadcast(std::string_view) {}
void QuillframeNotifyDummyWrap::LaterBroadcast(std::string_view, const Arg&) {}
void QuillframeNotifyDummyWrap::LaterBroadcast(std::string_view, const Arg&, const Arg&) {}
void QuillframeNotifyDummyWrap::LaterBroadcast(std::string_view, const Arg&, const Arg&, const Arg&) {}
