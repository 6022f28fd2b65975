#include "tutorial/install.h"

#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_destructible_rocks.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"

namespace tutorial {

void InstallTutorial() {
  RegisterComponents<TutorialCamera, TutorialGround, TutorialCharacter, TutorialEnemy>();
  RegisterComponents<TutorialActiveArea, TutorialBomb, TutorialDestructibleRocks>();
}

}  // namespace tutorial
