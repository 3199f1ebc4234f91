/*
 * Waits for the queued saves when a scene is loaded, when the application pauses or quits, and
 * when the system is destroyed. Pause and quit then save the preferences too, once the queue is
 * empty.
 */
#include "engine/storage/StorageFlushSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveWriter.h"

namespace eng {

void StorageFlushSystem::Ensure() { Runtime::instance().GetSystem<StorageFlushSystem>(); }

StorageFlushSystem::StorageFlushSystem()
    : mSceneListener(
          SceneManager::AddSceneLoadedListener([](Scene&, LoadSceneMode) { SaveWriter::instance().Flush(); })) {}

StorageFlushSystem::~StorageFlushSystem() {
  // The id kept by the constructor takes the listener out again.
  SceneManager::RemoveSceneLoadedListener(mSceneListener);
  SaveWriter::instance().Flush();
}

void StorageFlushSystem::OnApplicationPause(bool paused) {
  if (paused) FlushAll();
}

void StorageFlushSystem::OnApplicationQuit() { FlushAll(); }

void StorageFlushSystem::FlushAll() {
  SaveWriter::instance().Flush();
  Preferences::SaveInstance();
}

}  // namespace eng
