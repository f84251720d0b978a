# After a reload: the title offers Continue, which resumes on the rooftop
# with the steps taken before.
expect scene == 0
continue
expect scene == 1
expect stage == 32
expect status.step_count == 2
