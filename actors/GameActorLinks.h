#pragma once
// Where the actor model reaches into windows that are not in the game yet. Kept in one place
// so that each link is easy to find and to connect.
namespace actor_links {

// Clears the HUD's selection (a selected actor died): Window_HUD.SelectActor with no actor.
void ClearHudSelection();

}  // namespace actor_links
